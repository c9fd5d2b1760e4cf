#pragma once
// A stand-alone report: a hidden form created with the others, holding the
// report's own queries. Preparar builds the report for that one printing from
// the current rows and the open controller, runs its queries and lays it out; Visualizar shows the preview,
// or "Erro ao preparar o relatório: " and the reason.
//
//   class TfrmRelX : public FormRelatorio
//   {
//       std::shared_ptr<ReportDocument> Preparar(QString *erro = nullptr) override
//       {
//           conectar();
//           Report r(QStringLiteral("rptGeral"));
//           ...
//           return r.prepare(erro);
//       }
//   };

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <QVariantMap>

#include <memory>

class Dataset;
class Report;
class ReportBand;
class ReportDocument;
class ReportSection;
class ReportText;
class TableSource;

class FormRelatorio : public QWidget
{
    Q_OBJECT
public:
    explicit FormRelatorio(const QString &nome, QWidget *parent = nullptr);

    virtual std::shared_ptr<ReportDocument> Preparar(QString *erro = nullptr) = 0;
    bool Visualizar(QWidget *parent = nullptr);

protected:
    // A query of the report on the organisation connection.
    Dataset *consulta(const QString &nome, const QString &sql);
    // Closes every query before a printing reads them again.
    void conectar();

private:
    QList<Dataset *> m_consultas;
};

namespace SecoesRelatorio {

// The small picture beside the heading of a section.
QImage iconeSecao();

// A section of rows held in memory under its own heading ("bndTitulo" +
// the given name), printed even without rows; one line per row of the column
// NOME and, when a column DETALHE is given, the detail growing below it.
ReportSection *secaoLista(ReportSection *pai, const QString &nome, const QString &titulo, double largura,
                          std::unique_ptr<TableSource> linhas, bool comDetalhe);

// A heading band of a section: the icon and the bold title.
ReportBand *cabecalhoSecao(ReportSection *secao, const QString &nome, const QString &titulo, double largura);

// Rows in memory for a section: one row of a record's columns.
std::unique_ptr<TableSource> fonteRegistro(const QVariantMap &valores);

// The header of a listing ("bndCabecalho"): the controller's logo, the title,
// the controller's name and the line under it (each skipped when empty).
ReportBand *cabecalhoListagem(Report &r, const QImage &logo, const QString &titulo,
                              const QString &controlador, const QString &subtitulo);

// A caption in bold, small print.
ReportText *legenda(ReportBand *band, const QRectF &rect, const QString &texto);

} // namespace SecoesRelatorio
