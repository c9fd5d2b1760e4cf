#pragma once
// What the two printed request listings share: the landscape page in the
// listing frame, the line of column headings and, for each request of a
// request list (the manager's, as filtered and sorted, walked without moving
// its current row), the row with its day counts and its status in a coloured
// box, the requester's name and e-mail, and the requester's and the DPO's
// notes side by side. Each listing adds its own part under every request.

#include <QPointer>
#include <QString>
#include <QVariant>

#include "Dataset.h"
#include "FormRelatorio.h"

class QRectF;
class Report;
class ReportBand;
class ReportSection;
class ReportText;

namespace ListagemSolicitacoes {

// The day counts of a row, whole days without sign ("-" where none applies):
// PREVISÃO DIAS between the request date and the deadline; ATRASO the list's
// DIAS_ATRASO (0 for a request not yet due or concluded in time), "-" for a
// rejected request; REALIZADO DIAS the list's DIAS_PARA_RESPONDER of a
// concluded request.
struct Dias
{
    QString previsao;
    QString atraso;
    QString realizado;
    bool operator==(const Dias &) const = default;
};
Dias Contar(int status, const QVariant &pedido, const QVariant &limite, const QVariant &diasAtraso,
            const QVariant &diasResposta);

// Lays out the frame, the column headings (with "NOME DO SOLICITANTE" under
// the first one when comSolicitante) and the bands of each request over the
// list's rows; returns the body section, for the listing's own part below.
ReportSection *Montar(Report &r, const QString &titulo, Dataset *lista, bool comSolicitante);

// A text column of a request (LONGBLOB, Windows-1252) wrapping and growing
// its band.
ReportText *textoLongo(ReportBand *band, const QRectF &rect, const QString &campo, const QString &nome);

} // namespace ListagemSolicitacoes

// A listing of the rows of a request list.
class RelatorioSolicitacoes : public FormRelatorio
{
    Q_OBJECT
public:
    using FormRelatorio::FormRelatorio;

    // The list printed: the manager's qryCadST, or a list of its columns.
    void setLista(Dataset *lista) { m_lista = lista; }
    Dataset *lista() const { return m_lista; }

protected:
    // The list, or nothing with the reason when there is none to print.
    Dataset *listaAberta(QString *erro) const;

private:
    QPointer<Dataset> m_lista;
};
