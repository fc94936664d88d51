#pragma once

namespace db {

class Connection;

// Registers on the connection the engine's collation, its LIKE and the
// functions statements use (jet_val, jet_mid, jet_format...), all following
// the value rules of platform/vb.
void registerJetFunctions(Connection& connection);

} // namespace db
