#include "ModuloDiagnosticos.h"

#include "uHelpMaturidade.h"

using Modulos::Entrada;
using Modulos::form;

Modulos::Modulo ModuloDiagnosticos()
{
    Modulos::Modulo m{QStringLiteral("diagnosticos"), {}, {}, {}};
    m.forms << form(QStringLiteral("frmHelpMaturidade"), frmHelpMaturidade);
    m.entradas << Entrada{30, "pnlModDiag", "Modelos de Diagnósticos", "frmModeloDiagnostico",
                          Modulos::Docado}
                      .ateNivel(0);
    return m;
}
