#pragma once

#include "CodeExport.h"

namespace valdrin {

// The static HTML page: posted to the server-side form-mailer script, with a
// client-side check function.
class TGenHTML final : public TCodeExport {
public:
    using TCodeExport::TCodeExport;

    std::string GenCode() override;
    std::string GenCaptcha() override;
    std::string FillTemplate(const std::string& templateName) override;

private:
    std::string GenErrorPageInputs() const;
};

}  // namespace valdrin
