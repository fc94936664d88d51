#pragma once

#include <QString>

namespace net {

// libcurl's process-wide start, once, before the first transfer.
void iniciarCurl();

// A failed transfer's code (a CURLcode) told in Spanish, for the failures
// each protocol does not word itself; never the library's English text.
QString falloConexion(int codigo);

} // namespace net
