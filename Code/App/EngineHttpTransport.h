#pragma once
#include "Code/Service/Modules/Hovrand/IHttpTransport.h"

namespace Velmora {

// The engine's asynchronous HTTP behind the web client's transport: TLS verification on, a finite time-out,
// and the answer delivered on the main thread from the frame's HTTP poll.
class EngineHttpTransport : public Services::IHttpTransport {
public:
    void Send(const Services::HttpTransportRequest& request,
              std::function<void(const Services::HttpTransportResult&)> done) override;
};

} // namespace Velmora
