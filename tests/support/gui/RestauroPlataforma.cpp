// The platform's seams tests replace: dialogs, clock and chance, the desktop's
// opener, the report preview, the colour picker, the mail transport and the
// default locale.

#include <QLocale>

#include "Clock.h"
#include "Dialogs.h"
#include "MailConfig.h"
#include "MailSender.h"
#include "ProgramaTeste.h"
#include "ReportPreview.h"
#include "RichTextEditor.h"
#include "uFuncoes.h"

namespace {

const QLocale localeInicial;

[[maybe_unused]] const bool registrado = ProgramaTeste::aoRestaurar("plataforma", [] {
    Dialogs::setBackend(nullptr);
    Dialogs::setCaptchaHook({});
    Dialogs::setParentWidget(nullptr);
    Clock::setNow({});
    Random::setSource({});
    SetUrlOpener({});
    ReportPreview::setShowHook({});
    ReportPreview::setPrintHook({});
    RichTextEditor::setColorPicker({});
    MailSender::setTransport({});
    MailConfig::setCurrent(MailConfig());
    QLocale::setDefault(localeInicial);
});

} // namespace
