#pragma once

#include <string>

#include "engine/net/WebRequest.h"
#include "framework/net/queue/Packages.h"

namespace jv::Kw {

// Translates between packages and what travels. An exception from either operation fails that request.
class IHttpDataConvertor {
 public:
  virtual ~IHttpDataConvertor() = default;

  // The body of the request. The headers are those of every request, and may be changed.
  virtual std::string ConvertSendNetDataToBytes(HttpSendPackage& package, HttpHeaders& headers) = 0;
  // Fills the response, if the request names one, from the answer's text and headers.
  virtual HttpRevPackage* FillRevNetData(HttpRevPackage* relevantRevPackage,
                                         const std::string& revNetPackageJson,
                                         const HttpHeaders& headers) = 0;
};

}  // namespace jv::Kw
