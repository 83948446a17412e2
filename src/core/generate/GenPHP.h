#pragma once

#include "CodeExport.h"

namespace valdrin {

// The self-posting PHP page: server-side checks, error messages beside the
// fields, refilled values, a session captcha and the mail handling of its
// template.
class TGenPHP final : public TCodeExport {
public:
    using TCodeExport::TCodeExport;

    std::string GenCode() override;
    std::string GenCaptcha() override;
    std::string FillTemplate(const std::string& templateName) override;

private:
    std::string GenCaptchaCheck() const;
    static std::string SelfLink();
};

}  // namespace valdrin
