#include "platform/net/Curl.h"

#include <curl/curl.h>

#include <mutex>

namespace net {

void iniciarCurl() {
    static std::once_flag inicio;
    std::call_once(inicio, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace net
