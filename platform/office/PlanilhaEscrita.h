#pragma once
// A workbook written from a table of texts: one sheet whose every cell is a
// text (a text that begins with "=" stays text, nothing is a formula or a
// number), with each column as wide as its longest line. The document's title
// carries what a spreadsheet window's caption would show.
//
//   PlanilhaEscrita p;
//   p.definirTitulo(QStringLiteral("Análise dos Riscos"));
//   p.escreverLinha(1, {QStringLiteral("ÁREA"), QStringLiteral("RISCO")});
//   QString erro;
//   if (!p.salvar(caminho, &erro))
//       Dialogs::error(erro);
//
// Rows and columns are 1-based. A cell holds at most 32,767 characters, the
// most a spreadsheet cell shows; a longer text is cut there.

#include <QMap>
#include <QString>
#include <QStringList>

class PlanilhaEscrita
{
public:
    static constexpr int MaxCaracteresCelula = 32767;
    static constexpr double LarguraMaxima = 255;

    explicit PlanilhaEscrita(const QString &nomeAba = QStringLiteral("Planilha1"));

    void definirTitulo(const QString &titulo) { m_titulo = titulo; }
    QString titulo() const { return m_titulo; }
    QString nomeAba() const { return m_aba; }

    // An empty text leaves the cell empty.
    void escrever(int linha, int coluna, const QString &texto);
    void escreverLinha(int linha, const QStringList &textos, int colunaInicial = 1);

    QString celula(int linha, int coluna) const;
    int ultimaLinha() const;  // 0 when nothing was written
    int ultimaColuna() const; // 0 when nothing was written
    // The width (in characters) the column gets: its longest line plus a
    // margin, at most LarguraMaxima; 0 for a column without text (default width).
    double largura(int coluna) const;

    // Writes the file, replacing an earlier one only once the new one is whole.
    // False with a Portuguese message in *erro when it cannot be written.
    bool salvar(const QString &caminho, QString *erro = nullptr) const;

private:
    QString m_aba;
    QString m_titulo;
    QMap<int, QMap<int, QString>> m_linhas;
    QMap<int, int> m_maiorLinhaColuna; // column -> characters of its longest line
};
