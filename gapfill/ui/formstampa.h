#pragma once

#include "forms/form.h"

#include <memory>

class clsResize;

namespace lacunetto {

class LacunettoApp;

// The worksheet: what the child has done with the text, to read, edit in practice mode and
// print. Loaded once, then only hidden and shown again.
class FormStampa : public Form
{
    Q_OBJECT

public:
    explicit FormStampa(LacunettoApp &app);
    ~FormStampa() override;

    void FaiScheda1(bool Definitivo);
    void btnCD_Click();
    void BottoneEsci_Click();

protected:
    FormWidget *createWidget() override;
    void onLoad() override;
    // Closing it by the window system is leaving it.
    void closeRequest() override { BottoneEsci_Click(); }
    void onActivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LacunettoApp &m_app;
    std::unique_ptr<clsResize> m_resizer;
};

} // namespace lacunetto
