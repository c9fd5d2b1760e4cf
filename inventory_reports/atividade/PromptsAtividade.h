#pragma once
// The assistant prompts of the activity's two text windows: the suggested ROPA
// ("Consultar" of the preliminary ROPA text) and the process sheet
// ("Consultar" of the process description). Lines joined by CR LF, none after
// the last; a value is written after its text between straight double quotes
// and followed by a full stop.

#include <QString>

namespace PromptsAtividade {

struct Valores
{
    QString segmento;      // cSegmento
    QString areaFuncional; // NOME_DEP
    QString areaNegocio;   // TITULO_LOTEMAP
    QString atividade;     // TITULO_PROCESSO
};

// The values of the rows current now.
Valores atuais();

QString RopaSugerido(const Valores &v);
QString FichaProcesso(const Valores &v);

} // namespace PromptsAtividade
