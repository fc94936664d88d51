#pragma once

namespace net {

// libcurl's process-wide start, once, before the first transfer.
void iniciarCurl();

} // namespace net
