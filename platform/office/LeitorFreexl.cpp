// Legacy .xls through libfreexl: the workbook is opened once and every cell
// of every worksheet's used range is copied as text.

#include <freexl.h>

#include <QDate>
#include <QTime>

#include "PlanilhaConteudo.h"

namespace office {

namespace {

// Closes the freexl handle when it goes out of scope, so each early return below releases the
// workbook.
class Manipulador
{
public:
    ~Manipulador()
    {
        if (h)
            freexl_close(h);
    }
    const void *h = nullptr;
};

// Turns a freexl error code into a Portuguese reason; codes not listed show their number.
QString textoFreexl(int codigo)
{
    switch (codigo) {
    case FREEXL_INSUFFICIENT_MEMORY:
        return QStringLiteral("memória insuficiente");
    case FREEXL_FILE_NOT_FOUND:
        return QStringLiteral("arquivo não encontrado");
    case FREEXL_CFBF_READ_ERROR:
    case FREEXL_CFBF_SEEK_ERROR:
        return QStringLiteral("erro de leitura (arquivo incompleto?)");
    case FREEXL_INVALID_CHARACTER:
    case FREEXL_UNSUPPORTED_CHARSET:
        return QStringLiteral("codificação de texto não suportada");
    default:
        return QStringLiteral("código %1 da biblioteca de leitura").arg(codigo);
    }
}

// Encrypted .xlsx files are compound files too: the package, enciphered, in
// a stream named "EncryptedPackage" beside "EncryptionInfo".
bool pacoteCifrado(const QByteArray &bytes)
{
    // The stream name as it is stored, in UTF-16LE: 16 characters of 2 bytes each, 32 bytes.
    // fromRawData does not copy, and a string literal outlives nome.
    static const QByteArray nome =
        QByteArray::fromRawData("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32);
    return bytes.contains(nome);
}

// Only a compound file without a workbook counts as not a spreadsheet; every other code means a
// damaged one.
Falha falhaDoCodigo(int codigo)
{
    switch (codigo) {
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND: // a compound file, but of another program
        return Falha::NaoPlanilha;
    default:
        return Falha::Danificada;
    }
}

// "2024-03-07", "2024-03-07 14:30:00" or "14:30:00" as freexl writes them.
QString textoTempo(int tipo, const char *valor)
{
    const QString s = QString::fromLatin1(valor);
    if (tipo == FREEXL_CELL_TIME) {
        const QTime t = QTime::fromString(s, QStringLiteral("HH:mm:ss"));
        // For example, "14:30:00" gives 14·3600 + 30·60 = 52200 seconds, passed with no date. A
        // value that does not parse is kept as freexl wrote it.
        return t.isValid() ? textoDataHora({}, t.msecsSinceStartOfDay() / 1000, true) : s;
    }
    const QDate d = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        return s;
    int segundos = 0;
    // The size check guards the time part: "2024-03-07 14:30:00" yields 52200 seconds, while a
    // date alone keeps 0.
    if (tipo == FREEXL_CELL_DATETIME && s.size() > 11) {
        const QTime t = QTime::fromString(s.mid(11, 8), QStringLiteral("HH:mm:ss"));
        if (t.isValid())
            segundos = t.msecsSinceStartOfDay() / 1000;
    }
    return textoDataHora(d, segundos, false);
}

} // namespace

Leitura lerFreexl(const QString &caminho, const QByteArray &bytes, Conteudo *conteudo)
{
    const QByteArray local = caminho.toLocal8Bit();

    // The workbook globals first: they tell whether it is enciphered.
    {
        // An info-only open, closed at the end of this block before the full open below.
        Manipulador info;
        const int r = freexl_open_info(local.constData(), &info.h);
        if (r != FREEXL_OK) {
            // When the open fails, the raw bytes are searched for the encrypted-package stream; if
            // it is found, the file is reported as Protegida with no library text.
            if (pacoteCifrado(bytes))
                return {Falha::Protegida, {}};
            return {falhaDoCodigo(r), textoFreexl(r)};
        }
        unsigned int senha = 0;
        if (freexl_get_info(info.h, FREEXL_BIFF_PASSWORD, &senha) == FREEXL_OK &&
            senha == FREEXL_BIFF_OBFUSCATED)
            return {Falha::Protegida, {}};
    }

    Manipulador xls;
    int r = freexl_open(local.constData(), &xls.h);
    if (r != FREEXL_OK)
        return {falhaDoCodigo(r), textoFreexl(r)};

    unsigned int quantas = 0;
    r = freexl_get_info(xls.h, FREEXL_BIFF_SHEET_COUNT, &quantas);
    if (r != FREEXL_OK)
        return {Falha::Danificada, textoFreexl(r)};

    // Indexes are passed as unsigned short, so at most 65536 worksheets are read.
    for (unsigned int i = 0; i < quantas && i <= 0xFFFF; ++i) {
        Aba aba;
        const char *nome = nullptr;
        r = freexl_get_worksheet_name(xls.h, static_cast<unsigned short>(i), &nome);
        if (r != FREEXL_OK)
            return {Falha::Danificada, textoFreexl(r)};
        aba.nome = QString::fromUtf8(nome ? nome : "");

        unsigned int linhas = 0;
        unsigned short colunas = 0;
        r = freexl_select_active_worksheet(xls.h, static_cast<unsigned short>(i));
        if (r == FREEXL_OK)
            r = freexl_worksheet_dimensions(xls.h, &linhas, &colunas);
        if (r != FREEXL_OK)
            return {Falha::Danificada, textoFreexl(r)};

        // Cells are visited row by row over the dimensions freexl reports for the active sheet; a
        // cell it cannot read is skipped.
        for (unsigned int l = 0; l < linhas; ++l) {
            for (unsigned short c = 0; c < colunas; ++c) {
                FreeXL_CellValue v;
                if (freexl_get_cell_value(xls.h, l, c, &v) != FREEXL_OK)
                    continue;
                QString texto;
                switch (v.type) {
                case FREEXL_CELL_INT:
                    texto = QString::number(v.value.int_value);
                    break;
                case FREEXL_CELL_DOUBLE:
                    texto = textoNumero(v.value.double_value);
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    texto = QString::fromUtf8(v.value.text_value ? v.value.text_value : "");
                    break;
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    texto = v.value.text_value ? textoTempo(v.type, v.value.text_value) : QString();
                    break;
                default:
                    break;
                }
                // Empty and unsupported cells are not stored, so celulas holds only cells that
                // have text.
                if (!texto.isEmpty())
                    aba.celulas.insert(chaveCelula(int(l), int(c)), texto);
            }
        }
        // If a later sheet fails, the function returns, and the sheets already appended stay in
        // conteudo.
        conteudo->abas.append(std::move(aba));
    }
    // The default Leitura is returned once every sheet has been read.
    return {};
}

} // namespace office
