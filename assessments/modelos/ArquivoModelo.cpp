#include "ArquivoModelo.h"

#include "Caracteres.h"
#include "Cp1252.h"

#include <QStringList>

#include <optional>

namespace ArquivoModelo {

namespace {

const QByteArray kFimLinha = QByteArrayLiteral("\r\n");
const QString kModelo = QStringLiteral("0|");
const QString kMarcaArea = QStringLiteral("1|");
const QString kControle = QStringLiteral("2|");
const QString kTexto = QStringLiteral("3|");
const QString kPlano = QStringLiteral("4|");

// ---------------------------------------------------------------- writing

// A text as it goes into the file: each line break one blank, in Windows-1252.
QByteArray bytesDe(QString texto)
{
    texto.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    texto.replace(QLatin1Char('\n'), QLatin1Char(' '));
    texto.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return Cp1252::encode(texto);
}

class Escritor
{
public:
    // Appends the value padded with blanks to the width (not padded when
    // `preencher` is false); false when it does not fit.
    bool campo(const QByteArray &valor, int largura, bool preencher = true)
    {
        if (valor.size() > largura)
            return false;
        m_linha += valor;
        if (preencher)
            m_linha += QByteArray(largura - valor.size(), ' ');
        return true;
    }
    void literal(const QByteArray &texto) { m_linha += texto; }
    void fimLinha()
    {
        m_arquivo += m_linha;
        m_arquivo += kFimLinha;
        m_linha.clear();
    }
    QByteArray arquivo() const { return m_arquivo; }

private:
    QByteArray m_linha;
    QByteArray m_arquivo;
};

Falha recusa(Falha::Registro registro, const QString &motivo)
{
    return {registro, 0, motivo};
}

// The texts of a record with their names in messages.
using CamposTexto = std::initializer_list<std::pair<const QString *, const char *>>;

// A field holding a character the file cannot carry: written as "?" it would
// be lost, so the model is refused naming the field and the character.
std::optional<QString> semByte(const QString &texto, const char *campo)
{
    const QString c = Cp1252::describeFirstUnencodable(texto);
    if (c.isEmpty())
        return std::nullopt;
    return QStringLiteral("%1 tem o caractere %2, que o arquivo (Windows-1252) não comporta")
        .arg(QString::fromUtf8(campo), c);
}

QString doControle(const Controle &c, const QString &motivo)
{
    return QStringLiteral("controle \"%1\": %2").arg(c.pergunta, motivo);
}

// ---------------------------------------------------------------- reading

// The text with its trailing blanks removed.
QString semBrancosNoFimDoCampo(const QString &texto)
{
    qsizetype fim = texto.size();
    while (fim > 0 && texto.at(fim - 1) == QLatin1Char(' '))
        --fim;
    return texto.left(fim);
}

QString nomeCodigo(const QByteArray &charset)
{
    return charset == "utf-8" ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1252");
}

bool hexadecimal(const QString &texto)
{
    for (const QChar ch : texto) {
        const char16_t c = ch.unicode();
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f')))
            return false;
    }
    return true;
}

class Leitor
{
public:
    // The whole file's text in one reading: positions count characters,
    // whatever bytes each took in the file; the plans' bytes are read in the
    // same code page (the file's charset).
    Leitor(const QString &arquivo, const QByteArray &charset) : m_charset(charset)
    {
        const QStringList linhas = arquivo.split(QLatin1Char('\n'));
        for (QString linha : linhas) {
            if (linha.endsWith(QLatin1Char('\r')))
                linha.chop(1);
            m_linhas.append(linha);
        }
        // The break after the last line opens no line of its own.
        if (!m_linhas.isEmpty() && m_linhas.constLast().isEmpty() && arquivo.endsWith(QLatin1Char('\n')))
            m_linhas.removeLast();
    }

    std::variant<QList<Modelo>, Falha> ler()
    {
        for (m_i = 0; m_i < m_linhas.size(); ++m_i) {
            const QString &linha = m_linhas.at(m_i);
            if (linha.startsWith(kModelo))
                lerModelo(linha);
            else if (linha.startsWith(kMarcaArea))
                lerArea(linha);
            else if (linha.startsWith(kControle))
                lerControle();
            // Any other line ("3|" and "4|" read with their control, the end
            // line, or what no tag names) is passed over.
            if (m_falha)
                return *m_falha;
        }
        if (m_modelos.isEmpty())
            return Falha{Falha::DoModelo, 1,
                         QStringLiteral("o arquivo não contém nenhum modelo (linha \"0|\")")};
        return m_modelos;
    }

private:
    void falhar(Falha::Registro registro, int indice, const QString &motivo)
    {
        if (!m_falha)
            m_falha = Falha{registro, indice + 1, motivo};
    }

    // Positions de..de+largura-1 (from 1, in characters) with trailing blanks
    // removed, read where they stand whatever the bytes around them.
    static QString coluna(const QString &linha, int de, int largura)
    {
        return semBrancosNoFimDoCampo(Caracteres::trecho(linha, de - 1, largura));
    }

    // From position de to the end, trailing blanks removed; nothing when
    // longer than largura characters.
    std::optional<QString> resto(const QString &linha, int de, int largura)
    {
        QString texto = semBrancosNoFimDoCampo(Caracteres::trecho(linha, de - 1));
        if (Caracteres::contar(texto) > largura)
            return std::nullopt;
        return texto;
    }

    void lerModelo(const QString &linha)
    {
        if (!separador(linha, LarguraTitulo + 3) || !separador(linha, LarguraTitulo + LarguraDescricao + 4))
            return;
        Modelo m;
        m.titulo = coluna(linha, 3, LarguraTitulo);
        m.descricao = coluna(linha, 104, LarguraDescricao);
        // The strategy is written for the record; a model read takes strategy 0.
        m_modelos.append(m);
    }

    void lerArea(const QString &linha)
    {
        if (m_modelos.isEmpty())
            return falhar(Falha::DoModelo, m_i,
                          QStringLiteral("área de atenção antes da linha \"0|\" do modelo"));
        if (!separador(linha, LarguraTitulo + 3))
            return;
        const std::optional<QString> descricao = resto(linha, 104, LarguraDescricao);
        if (!descricao)
            return falhar(Falha::DaArea, m_i,
                          QStringLiteral("a descrição passa de %1 caracteres").arg(LarguraDescricao));
        m_modelos.last().areas.append({coluna(linha, 3, LarguraTitulo), *descricao, {}});
    }

    // The line of a control that must follow its "2|" (desvio 1 to 4), or nothing.
    const QString *seguinte(int desvio)
    {
        const int indice = m_i + desvio;
        if (indice >= m_linhas.size()) {
            falhar(Falha::DoControle, m_i, QStringLiteral("o arquivo termina dentro do controle"));
            return nullptr;
        }
        const QString &linha = m_linhas.at(indice);
        if (!linha.startsWith(kTexto)) {
            falhar(Falha::DoControle, indice, QStringLiteral("falta a linha \"3|\" do controle"));
            return nullptr;
        }
        return &linha;
    }

    std::optional<int> numero(const QString &linha, int de, int largura, const QString &nome)
    {
        bool ok = false;
        const int valor = Caracteres::trecho(linha, de - 1, largura).trimmed().toInt(&ok, 10);
        if (!ok) {
            falhar(Falha::DoControle, m_i + 4,
                   nome + QStringLiteral(" não é um número inteiro que caiba na coluna"));
            return std::nullopt;
        }
        return valor;
    }

    void lerControle()
    {
        if (m_modelos.isEmpty())
            return falhar(Falha::DoModelo, m_i, QStringLiteral("controle antes da linha \"0|\" do modelo"));
        if (m_modelos.constLast().areas.isEmpty())
            return falhar(Falha::DaArea, m_i,
                          QStringLiteral("controle antes da linha \"1|\" da sua área de atenção"));
        if (!alinhada(m_linhas.at(m_i), LarguraPergunta))
            return;
        Controle c;
        const std::optional<QString> pergunta = resto(m_linhas.at(m_i), 3, LarguraPergunta);
        if (!pergunta)
            return falhar(Falha::DoControle, m_i,
                          QStringLiteral("a pergunta passa de %1 caracteres").arg(LarguraPergunta));
        c.pergunta = *pergunta;
        QString *textos[] = {&c.explicacao, &c.consequencia, &c.sugestao};
        for (int k = 0; k < 3; ++k) {
            const QString *linha = seguinte(k + 1);
            if (!linha)
                return;
            const qsizetype atual = m_i;
            m_i += k + 1;
            const bool cabe = alinhada(*linha, LarguraTextoControle);
            m_i = atual;
            if (!cabe)
                return;
            const std::optional<QString> texto = resto(*linha, 3, LarguraTextoControle);
            if (!texto)
                return falhar(Falha::DoControle, m_i + k + 1,
                              QStringLiteral("o texto passa de %1 caracteres").arg(LarguraTextoControle));
            *textos[k] = *texto;
        }
        const QString *numeros = seguinte(4);
        if (!numeros)
            return;
        // "3|" art "|" pro "|" imp "|" risk: the separators stand at 6, 10 and 14.
        for (const int sep : {6, 10, 14})
            if (Caracteres::trecho(*numeros, sep - 1, 1) != QLatin1String("|"))
                return falhar(Falha::DoControle, m_i + 4,
                              QStringLiteral("falta o separador \"|\" na posição %1").arg(sep));
        const std::optional<int> escopo = numero(*numeros, 3, LarguraNumero, QStringLiteral("o artigo"));
        const std::optional<int> prob = numero(*numeros, 7, LarguraNumero, QStringLiteral("a probabilidade"));
        const std::optional<int> impacto = numero(*numeros, 11, LarguraNumero, QStringLiteral("o impacto"));
        const std::optional<int> risco = numero(*numeros, 15, -1, QStringLiteral("o risco"));
        if (!escopo || !prob || !impacto || !risco)
            return;
        c.escopo = *escopo;
        c.probabilidade = *prob;
        c.impacto = *impacto;
        c.risco = *risco;
        if (m_i + 5 < m_linhas.size() && m_linhas.at(m_i + 5).startsWith(kPlano)) {
            const QString hex = m_linhas.at(m_i + 5).mid(2).trimmed();
            if (hex.size() % 2 != 0 || !hexadecimal(hex))
                return falhar(Falha::DoControle, m_i + 5,
                              QStringLiteral("o plano não é uma sequência de pares de dígitos hexadecimais"));
            const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
            if (bytes.size() > LarguraPlano)
                return falhar(Falha::DoControle, m_i + 5,
                              QStringLiteral("o plano passa de %1 bytes").arg(LarguraPlano));
            // The plan's bytes are read in the file's code page. An editor's
            // re-save as UTF-8 converts the text lines but keeps the
            // hexadecimal as this program wrote it, in Windows-1252: bytes
            // that are no UTF-8 are read so.
            std::optional<QString> plano = Cp1252::decodeAs(bytes, m_charset);
            if (!plano && m_charset == "utf-8")
                plano = Cp1252::decodeAs(bytes, QByteArrayLiteral("windows-1252"));
            if (!plano)
                return falhar(Falha::DoControle, m_i + 5,
                              QStringLiteral("o plano não está no código de página do arquivo (%1)")
                                  .arg(nomeCodigo(m_charset)));
            c.plano = *plano;
        }
        m_modelos.last().areas.last().controles.append(c);
    }

    // A line padded to its width: exactly "N|" and the width in characters,
    // or shorter without the blanks that pad it (an editor may drop them).
    // Under another code page's reading a letter of several bytes changes
    // the count, so the file's reading is the one its columns fit.
    bool alinhada(const QString &linha, int largura)
    {
        const qsizetype n = Caracteres::contar(linha);
        if (n == largura + 2 || (n < largura + 2 && !linha.endsWith(QLatin1Char(' '))))
            return true;
        falhar(registroDaLinha(linha), m_i,
               QStringLiteral("as colunas não estão nas posições do arquivo (a linha tem %1 caracteres, e "
                              "não %2): o arquivo não está no código de página em que foi lido")
                   .arg(n)
                   .arg(largura + 2));
        return false;
    }
    static Falha::Registro registroDaLinha(const QString &linha)
    {
        return linha.startsWith(kModelo)      ? Falha::DoModelo
               : linha.startsWith(kMarcaArea) ? Falha::DaArea
                                              : Falha::DoControle;
    }
    // The separator "|" at position `posicao` (from 1, in characters).
    bool separador(const QString &linha, int posicao)
    {
        if (Caracteres::trecho(linha, posicao - 1, 1) == QLatin1String("|"))
            return true;
        falhar(registroDaLinha(linha), m_i,
               QStringLiteral("falta o separador \"|\" na posição %1: o arquivo não está no código de "
                              "página em que foi lido, ou as colunas não estão nas posições do arquivo")
                   .arg(posicao));
        return false;
    }

    QByteArray m_charset;
    QStringList m_linhas;
    qsizetype m_i = 0;
    QList<Modelo> m_modelos;
    std::optional<Falha> m_falha;
};

// The code page of the plans' bytes in a file read in `charset`: the file's
// own; in UTF-16, which only an editor's re-save makes, the hexadecimal kept
// the bytes the file was written with, in Windows-1252.
QByteArray lerPlanoComo(const QByteArray &charset)
{
    return charset == "utf-8" ? charset : QByteArrayLiteral("windows-1252");
}

} // namespace

QString Falha::texto() const
{
    return linha > 0 ? QStringLiteral("linha %1: %2").arg(linha).arg(motivo) : motivo;
}

// The model with every text composed (NFC): a letter typed as its base and
// a combining accent ("e" + U+0301) is the code page's one character "é";
// only what stays outside the code page is refused.
Modelo composto(Modelo m)
{
    const auto nfc = [](QString &t) { t = t.normalized(QString::NormalizationForm_C); };
    nfc(m.titulo);
    nfc(m.descricao);
    for (Area &a : m.areas) {
        nfc(a.nome);
        nfc(a.descricao);
        for (Controle &c : a.controles)
            for (QString *t : {&c.pergunta, &c.explicacao, &c.consequencia, &c.sugestao, &c.plano})
                nfc(*t);
    }
    return m;
}

std::variant<QByteArray, Falha> Escrever(const Modelo &original)
{
    const Modelo modelo = composto(original);
    Escritor e;
    const QString doModelo = QStringLiteral("modelo \"%1\": ").arg(modelo.titulo);
    for (const auto &[texto, campo] :
         CamposTexto{{&modelo.titulo, "o título"}, {&modelo.descricao, "a descrição"}})
        if (const auto m = semByte(*texto, campo))
            return recusa(Falha::DoModelo, doModelo + *m);
    e.literal(kModelo.toLatin1());
    if (!e.campo(bytesDe(modelo.titulo), LarguraTitulo))
        return recusa(Falha::DoModelo, QStringLiteral("o título passa de %1 caracteres").arg(LarguraTitulo));
    e.literal("|");
    if (!e.campo(bytesDe(modelo.descricao), LarguraDescricao))
        return recusa(Falha::DoModelo,
                      QStringLiteral("a descrição passa de %1 caracteres").arg(LarguraDescricao));
    e.literal("|");
    e.literal(QByteArray::number(modelo.estrategia));
    e.fimLinha();

    for (const Area &a : modelo.areas) {
        e.literal(kMarcaArea.toLatin1());
        const QString area = QStringLiteral("área de atenção \"%1\": ").arg(a.nome);
        for (const auto &[texto, campo] : CamposTexto{{&a.nome, "o nome"}, {&a.descricao, "a descrição"}})
            if (const auto m = semByte(*texto, campo))
                return recusa(Falha::DaArea, area + *m);
        if (!e.campo(bytesDe(a.nome), LarguraTitulo))
            return recusa(Falha::DaArea,
                          area + QStringLiteral("o nome passa de %1 caracteres").arg(LarguraTitulo));
        e.literal("|");
        if (!e.campo(bytesDe(a.descricao), LarguraDescricao, false))
            return recusa(Falha::DaArea,
                          area + QStringLiteral("a descrição passa de %1 caracteres").arg(LarguraDescricao));
        e.fimLinha();

        for (const Controle &c : a.controles) {
            for (const auto &[texto, campo] : CamposTexto{{&c.pergunta, "a pergunta"},
                                                          {&c.explicacao, "a explicação"},
                                                          {&c.consequencia, "a consequência"},
                                                          {&c.sugestao, "a sugestão"},
                                                          {&c.plano, "o plano"}})
                if (const auto m = semByte(*texto, campo))
                    return recusa(Falha::DoControle, doControle(c, *m));
            e.literal(kControle.toLatin1());
            if (!e.campo(bytesDe(c.pergunta), LarguraPergunta))
                return recusa(
                    Falha::DoControle,
                    doControle(c, QStringLiteral("a pergunta passa de %1 caracteres").arg(LarguraPergunta)));
            e.fimLinha();
            for (const QString *texto : {&c.explicacao, &c.consequencia, &c.sugestao}) {
                e.literal(kTexto.toLatin1());
                if (!e.campo(bytesDe(*texto), LarguraTextoControle))
                    return recusa(
                        Falha::DoControle,
                        doControle(
                            c, QStringLiteral("um texto passa de %1 caracteres").arg(LarguraTextoControle)));
                e.fimLinha();
            }
            e.literal(kTexto.toLatin1());
            const struct
            {
                int valor;
                const char *nome;
            } numeros[] = {{c.escopo, "a chave do artigo"},
                           {c.probabilidade, "a probabilidade"},
                           {c.impacto, "o impacto"}};
            for (const auto &n : numeros) {
                if (!e.campo(QByteArray::number(n.valor), LarguraNumero))
                    return recusa(Falha::DoControle,
                                  doControle(c, QStringLiteral("%1 (%2) tem mais de três dígitos")
                                                    .arg(QString::fromUtf8(n.nome))
                                                    .arg(n.valor)));
                e.literal("|");
            }
            e.literal(QByteArray::number(c.risco));
            e.fimLinha();
            const QByteArray plano = Cp1252::encode(c.plano);
            if (plano.size() > LarguraPlano)
                return recusa(Falha::DoControle,
                              doControle(c, QStringLiteral("o plano passa de %1 bytes").arg(LarguraPlano)));
            e.literal(kPlano.toLatin1());
            e.literal(plano.toHex().toUpper());
            e.fimLinha();
        }
    }
    e.literal(FimDoArquivo);
    e.fimLinha();
    return e.arquivo();
}

std::variant<QList<Modelo>, Falha> Ler(const QByteArray &arquivo)
{
    // The code page is the file's, once: of the readings its bytes allow,
    // the first whose columns line up (and whose plans decode in it).
    std::optional<Falha> primeira;
    for (const Cp1252::ImportedText &texto : Cp1252::readingsOf(arquivo)) {
        std::variant<QList<Modelo>, Falha> lido =
            texto.ok() ? Leitor(texto.text, lerPlanoComo(texto.charset)).ler()
                       : std::variant<QList<Modelo>, Falha>(Falha{Falha::DoModelo, texto.line, texto.fault});
        if (std::holds_alternative<QList<Modelo>>(lido))
            return lido;
        if (!primeira)
            primeira = std::get<Falha>(lido);
    }
    return *primeira;
}

} // namespace ArquivoModelo
