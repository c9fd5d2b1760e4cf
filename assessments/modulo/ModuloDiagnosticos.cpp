#include "ModuloDiagnosticos.h"

using Modulos::Entrada;

Modulos::Modulo ModuloDiagnosticos()
{
    Modulos::Modulo m{QStringLiteral("diagnosticos"), {}, {}, {}};
    m.entradas << Entrada{30, "pnlModDiag", "Modelos de Diagnósticos", "frmModeloDiagnostico",
                          Modulos::Docado}
                      .ateNivel(0);
    return m;
}
