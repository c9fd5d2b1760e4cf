/*
 * Turns a workbook file into per-sheet hashes of cell text, and answers lookups from them. abrir()
 * checks the path, size and leading bytes, then hands the bytes to liborcus or libfreexl. Those
 * readers fill an office::Conteudo, using the value-to-text helpers defined here. Only on success
 * does the result move into Dados. Every later call reads that stored content, converting 1-based
 * sheet, row and column numbers into the 0-based packed key the readers used.
 */
#include "Planilha.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>

#include <algorithm>
#include <cmath>

#include "PlanilhaConteudo.h"

namespace office {

QString textoNumero(double valor)
{
    // NaN and infinities give an empty text instead of a number.
    if (!std::isfinite(valor))
        return {};
    // Whole values below 1e15 print as plain integers (2.0 -> "2"). Larger ones fall through to
    // 'g', so 1e15 becomes "1e+15".
    if (valor == std::floor(valor) && std::fabs(valor) < 1e15)
        return QString::number(qint64(valor));
    QString s = QString::number(valor, 'g', 15);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

QString textoLogico(bool valor)
{
    return valor ? QStringLiteral("VERDADEIRO") : QStringLiteral("FALSO");
}

QString textoDataHora(const QDate &data, int segundos, bool soHora)
{
    // Clamping keeps QTime::addSecs inside one day.
    segundos = qBound(0, segundos, 86399);
    const QString hora = QTime(0, 0).addSecs(segundos).toString(QStringLiteral("HH:mm:ss"));
    if (soHora)
        return hora;
    const QString dia = data.toString(QStringLiteral("dd/MM/yyyy"));
    // Midnight (0 seconds) prints the date alone.
    return segundos ? dia + QLatin1Char(' ') + hora : dia;
}

QString textoSerial(double serial, const QDate &origem, TipoData tipo)
{
    // 2958465 is 31/12/9999, the last day the format has.
    if (!std::isfinite(serial) || serial < 0 || serial >= 2958466)
        return textoNumero(serial);
    // The integer part counts days and the fraction becomes seconds. Rounding can reach a whole
    // day: 1.9999999 gives llround(86399.99) = 86400, which carries over to day 2 with 0 seconds.
    qint64 dias = qint64(std::floor(serial));
    qint64 segundos = std::llround((serial - double(dias)) * 86400.0);
    if (segundos >= 86400) {
        ++dias;
        segundos -= 86400;
    }
    // A pure time (day 0) prints without any date.
    if (tipo == TipoData::Hora && dias == 0)
        return textoDataHora({}, int(segundos), true);
    QDate base = origem;
    // Only with this origin are serials below 60 shifted one day later, matching the header's note
    // on the 1900 system.
    if (origem == QDate(1899, 12, 30) && dias < 60)
        base = base.addDays(1);
    const QDate data = base.addDays(dias);
    // A date QDate cannot represent falls back to the plain number.
    if (!data.isValid())
        return textoNumero(serial);
    return textoDataHora(data, int(segundos), false);
}

} // namespace office

namespace {
// Nothing this big is a workbook we are meant to read; refusing it keeps a
// wrong pick in the file dialog from exhausting memory.
constexpr qint64 TamanhoMaximo = 256LL * 1024 * 1024;

// These leading-byte signatures, not the file extension, choose the reader in abrir().
const QByteArray AssinaturaZip("PK\x03\x04", 4);
const QByteArray AssinaturaComposto("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
} // namespace

struct Planilha::Dados
{
    QString caminho;
    office::Conteudo conteudo;
    bool aberta = false;
};

Planilha::Planilha() : d(std::make_unique<Dados>()) {}

Planilha::~Planilha() = default;

bool Planilha::abrir(const QString &caminho, QString *erro)
{
    // Clearing first means that every failure return leaves the object empty.
    fechar();
    const QString nome = QDir::toNativeSeparators(caminho);
    const auto falhar = [erro](const QString &texto) {
        if (erro)
            *erro = texto;
        return false;
    };

    const QFileInfo info(caminho);
    if (caminho.isEmpty() || !info.exists())
        return falhar(QStringLiteral("Arquivo não encontrado: %1").arg(nome));
    if (!info.isFile())
        return falhar(QStringLiteral("%1 não é um arquivo de planilha.").arg(nome));
    // Size is checked before reading, so an oversized file is never loaded into memory.
    if (info.size() > TamanhoMaximo)
        return falhar(QStringLiteral("O arquivo %1 é grande demais para ser lido como planilha.").arg(nome));
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return falhar(
            QStringLiteral("Não foi possível abrir o arquivo %1: %2").arg(nome, arquivo.errorString()));
    const QByteArray bytes = arquivo.readAll();
    arquivo.close();

    office::Conteudo conteudo;
    office::Leitura leitura;
    if (bytes.startsWith(AssinaturaZip))
        leitura = office::lerOrcus(bytes, &conteudo);
    else if (bytes.startsWith(AssinaturaComposto))
        leitura = office::lerFreexl(caminho, bytes, &conteudo);
    else
        leitura.falha = office::Falha::NaoPlanilha;

    // Each failure kind has its own message. Falha::Nenhuma breaks out to store the content.
    switch (leitura.falha) {
    case office::Falha::Nenhuma:
        break;
    case office::Falha::NaoPlanilha:
        return falhar(
            QStringLiteral("O arquivo %1 não é uma planilha que o sistema saiba ler (.xlsx, .xls ou .ods).")
                .arg(nome));
    case office::Falha::Protegida:
        return falhar(
            QStringLiteral("A planilha %1 está protegida por senha. Abra-a no programa de planilhas, "
                           "retire a senha, salve e tente de novo.")
                .arg(nome));
    case office::Falha::Danificada: {
        QString texto =
            QStringLiteral("A planilha %1 está danificada ou incompleta e não pôde ser lida.").arg(nome);
        if (!leitura.detalhe.isEmpty())
            texto += QStringLiteral("\nDetalhe: %1").arg(leitura.detalhe);
        return falhar(texto);
    }
    }

    d->caminho = caminho;
    // The readers fill a local Conteudo, so a failed read never touches the stored one.
    d->conteudo = std::move(conteudo);
    d->aberta = true;
    if (erro)
        erro->clear();
    return true;
}

void Planilha::fechar()
{
    // Replacing the whole Dados resets the path, content and open flag together.
    d = std::make_unique<Dados>();
}

bool Planilha::aberta() const
{
    return d->aberta;
}

QString Planilha::caminho() const
{
    return d->caminho;
}

int Planilha::quantidadeAbas() const
{
    return int(d->conteudo.abas.size());
}

QStringList Planilha::nomesAbas() const
{
    QStringList nomes;
    for (const office::Aba &a : d->conteudo.abas)
        nomes << a.nome;
    return nomes;
}

int Planilha::indiceAba(const QString &nome) const
{
    const auto &abas = d->conteudo.abas;
    // Returns the first match in sheet order, so when two names differ only in case, the earlier
    // sheet wins.
    for (int i = 0; i < abas.size(); ++i)
        if (abas.at(i).nome.compare(nome, Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

QString Planilha::celula(int aba, int linha, const QString &coluna) const
{
    const int c = numeroColuna(coluna);
    // An invalid column gives c == 0, and an out-of-range sheet or row gives "". A cell with no
    // entry also gives "" through value().
    if (aba < 1 || aba > d->conteudo.abas.size() || linha < 1 || linha > 1048576 || c == 0)
        return {};
    return d->conteudo.abas.at(aba - 1).celulas.value(office::chaveCelula(linha - 1, c - 1));
}

QString Planilha::celula(const QString &aba, int linha, const QString &coluna) const
{
    return celula(indiceAba(aba), linha, coluna);
}

QList<Planilha::Celula> Planilha::celulasPreenchidas(int aba) const
{
    if (aba < 1 || aba > d->conteudo.abas.size())
        return {};
    const QHash<quint64, QString> &celulas = d->conteudo.abas.at(aba - 1).celulas;
    QList<quint64> chaves = celulas.keys();
    // Row 1 column 5 packs to key 4, while row 2 column 1 packs to 1 << 32. Sorting the keys
    // therefore orders cells by row, then by column.
    std::sort(chaves.begin(), chaves.end()); // the key packs the row above the column
    QList<Celula> lista;
    lista.reserve(chaves.size());
    for (const quint64 chave : chaves)
        lista.append({int(chave >> 32) + 1, int(chave & 0xFFFFFFFFu) + 1, celulas.value(chave)});
    return lista;
}

int Planilha::numeroColuna(const QString &letras)
{
    // More than three letters is rejected before the loop, so n cannot overflow.
    if (letras.isEmpty() || letras.size() > 3)
        return 0;
    int n = 0;
    for (const QChar ch : letras) {
        const char16_t u = ch.toUpper().unicode();
        if (u < u'A' || u > u'Z')
            return 0;
        // Base-26 with digits 1..26: "AG" = 1*26 + 7 = 33, and "XFD" = 24*676 + 6*26 + 4 = 16384.
        n = n * 26 + (u - u'A' + 1);
    }
    return n <= 16384 ? n : 0;
}
