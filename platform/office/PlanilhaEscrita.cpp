/*
 * Collects cell texts in memory and writes them as a one-sheet .xlsx through libxlsxwriter.
 * escrever() keeps each cell in a map of rows to maps of columns, cutting over-long text. It also
 * records, for each column, its longest line. salvar() walks those maps in row and column order
 * into a temporary file beside the destination. Only when the workbook has closed without error is
 * that file renamed over the destination.
 */
#include "PlanilhaEscrita.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
// Characters as a spreadsheet counts them: a surrogate pair is one.
int caracteres(QStringView texto)
{
    int n = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        // A lone surrogate, with no low half after it, still counts as one character.
        if (texto.at(i).isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate())
            ++i;
        ++n;
    }
    return n;
}

// Keeps the first MaxCaracteresCelula characters, counted as caracteres() counts them.
QString cortar(const QString &texto)
{
    if (caracteres(texto) <= PlanilhaEscrita::MaxCaracteresCelula)
        return texto;
    qsizetype i = 0;
    for (int n = 0; n < PlanilhaEscrita::MaxCaracteresCelula; ++n) {
        // Stepping over both halves of a pair means the cut never splits one. The loop runs only
        // when the text is longer than the limit, so i stays within it.
        if (texto.at(i).isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate())
            ++i;
        ++i;
    }
    return texto.left(i);
}

int maiorLinha(const QString &texto)
{
    int maior = 0;
    // "ab\ncdef" gives 4: widths follow the longest line, not the whole text.
    for (const QStringView linha : QStringView(texto).split(QLatin1Char('\n')))
        maior = std::max(maior, caracteres(linha));
    return maior;
}

QString mensagem(const QString &caminho, const QString &motivo)
{
    return QStringLiteral("Não foi possível gravar a planilha %1: %2")
        .arg(QDir::toNativeSeparators(caminho), motivo);
}
} // namespace

PlanilhaEscrita::PlanilhaEscrita(const QString &nomeAba) : m_aba(nomeAba) {}

void PlanilhaEscrita::escrever(int linha, int coluna, const QString &texto)
{
    // Positions outside libxlsxwriter's limits are silently ignored.
    if (linha < 1 || coluna < 1 || linha > LXW_ROW_MAX || coluna > LXW_COL_MAX)
        return;
    if (texto.isEmpty()) {
        // Clearing a cell can leave an empty row map behind, which ultimaLinha() and
        // ultimaColuna() skip.
        auto it = m_linhas.find(linha);
        if (it != m_linhas.end())
            it->remove(coluna);
        return;
    }
    const QString t = cortar(texto);
    m_linhas[linha][coluna] = t;
    int &maior = m_maiorLinhaColuna[coluna];
    maior = std::max(maior, maiorLinha(t));
}

void PlanilhaEscrita::escreverLinha(int linha, const QStringList &textos, int colunaInicial)
{
    // An empty string in textos clears that cell.
    for (int i = 0; i < textos.size(); ++i)
        escrever(linha, colunaInicial + i, textos.at(i));
}

QString PlanilhaEscrita::celula(int linha, int coluna) const
{
    return m_linhas.value(linha).value(coluna);
}

int PlanilhaEscrita::ultimaLinha() const
{
    // Walks back from the highest row key, because rows emptied by removals may still be present.
    for (auto it = m_linhas.constEnd(); it != m_linhas.constBegin();) {
        --it;
        if (!it->isEmpty())
            return it.key();
    }
    return 0;
}

int PlanilhaEscrita::ultimaColuna() const
{
    int ultima = 0;
    for (const auto &linha : m_linhas) {
        if (!linha.isEmpty())
            ultima = std::max(ultima, linha.lastKey());
    }
    return ultima;
}

double PlanilhaEscrita::largura(int coluna) const
{
    const int n = m_maiorLinhaColuna.value(coluna);
    if (n == 0)
        return 0;
    // A margin of two characters is added: 10 characters give 12, and 300 are capped at 255.
    return std::min(LarguraMaxima, n + 2.0);
}

bool PlanilhaEscrita::salvar(const QString &caminho, QString *erro) const
{
    const QFileInfo destino(caminho);
    // libxlsxwriter writes a file by name: a temporary one beside the target,
    // renamed over it once it is complete.
    QTemporaryFile temporario(destino.absolutePath() + QStringLiteral("/.") + destino.fileName() +
                              QStringLiteral(".XXXXXX"));
    if (!temporario.open()) {
        if (erro)
            *erro = mensagem(caminho, temporario.errorString());
        return false;
    }
    // Closed, but not removed, so libxlsxwriter can create the file by name at the same path.
    temporario.close();
    const QByteArray nome = QFile::encodeName(temporario.fileName());

    lxw_workbook *livro = workbook_new(nome.constData());
    if (!livro) {
        if (erro)
            *erro = mensagem(caminho, QStringLiteral("falha ao criar a pasta de trabalho"));
        return false;
    }
    const QByteArray titulo = m_titulo.toUtf8();
    lxw_doc_properties propriedades{};
    // titulo owns the UTF-8 bytes the properties point to, so it must outlive
    // workbook_set_properties.
    propriedades.title = const_cast<char *>(titulo.constData());
    if (!m_titulo.isEmpty())
        workbook_set_properties(livro, &propriedades);

    lxw_worksheet *aba =
        workbook_add_worksheet(livro, m_aba.isEmpty() ? nullptr : m_aba.toUtf8().constData());
    // A missing sheet is turned into an error code so that the loops below are skipped.
    lxw_error falha = aba ? LXW_NO_ERROR : LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE;
    for (auto l = m_linhas.constBegin(); aba && falha == LXW_NO_ERROR && l != m_linhas.constEnd(); ++l) {
        for (auto c = l->constBegin(); c != l->constEnd(); ++c) {
            // Keys are 1-based here, while libxlsxwriter counts rows and columns from 0.
            falha = worksheet_write_string(aba, lxw_row_t(l.key() - 1), lxw_col_t(c.key() - 1),
                                           c.value().toUtf8().constData(), nullptr);
            if (falha != LXW_NO_ERROR)
                break;
        }
    }
    for (auto c = m_maiorLinhaColuna.constBegin();
         aba && falha == LXW_NO_ERROR && c != m_maiorLinhaColuna.constEnd(); ++c) {
        if (c.value() > 0)
            falha = worksheet_set_column(aba, lxw_col_t(c.key() - 1), lxw_col_t(c.key() - 1),
                                         largura(c.key()), nullptr);
    }
    // The workbook is always closed, which also writes the file. An earlier write error takes
    // precedence over the close result.
    const lxw_error fechamento = workbook_close(livro);
    if (falha == LXW_NO_ERROR)
        falha = fechamento;
    if (falha != LXW_NO_ERROR) {
        QFile::remove(temporario.fileName());
        if (erro)
            *erro = mensagem(caminho, QString::fromUtf8(lxw_strerror(falha)));
        return false;
    }
    if (std::rename(nome.constData(), QFile::encodeName(destino.absoluteFilePath()).constData()) != 0) {
        // errno is read before QFile::remove can overwrite it.
        const QString motivo = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(temporario.fileName());
        if (erro)
            *erro = mensagem(caminho, motivo);
        return false;
    }
    // The file now lives at the destination, so the temporary object must not remove anything when
    // it is destroyed.
    temporario.setAutoRemove(false);
    return true;
}
