#pragma once
// Opens https addresses with the system's browser through SDL; refuses anything else.
#include "engine/platform/services.h"

class SdlUrlOpener : public IUrlOpener {
  public:
    bool Open(std::string_view url) override;
};
