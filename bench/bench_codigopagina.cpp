// How often the rule that reads a plain text file from outside
// (Cp1252::decodeImported) takes its code page wrong, against the charset
// detector of ICU, on a corpus made here: Portuguese texts of every length
// (titles in capitals, quotes, ellipses, dashes) saved in Windows-1252 and in
// UTF-8, and texts holding other scripts saved in UTF-8. A text is counted
// wrong when it is read in another code page, refused when the rule refuses it
// (never right, never other text). Texts of ASCII alone read alike in both and
// are left out. Nothing is timed.

#include "Cp1252.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdio>

#include <unicode/ucsdet.h>

namespace {

const QStringList &frases()
{
    static const QStringList f{
        QStringLiteral("Avaliação de impacto à proteção de dados pessoais"),
        QStringLiteral("O encarregado revisa o inventário das operações de tratamento"),
        QStringLiteral("Há política de retenção e descarte aprovada pela direção?"),
        QStringLiteral("Treinar a equipe (“IRMÃ” do programa)"),
        QStringLiteral("PROGRAMA “CIDADÃ”"),
        QStringLiteral("PLANO DE AMANHÃ… – 2027"),
        QStringLiteral("AVALIAÇÃO “ATÉ” 2027"),
        QStringLiteral("VOCÊ…"),
        QStringLiteral("SÓ—"),
        QStringLiteral("Consentimento do titular: coleta, uso e compartilhamento"),
        QStringLiteral("Segurança da informação — controles de acesso físico e lógico"),
        QStringLiteral("Relatório de ação nº 12, 1ª revisão, 30° aniversário"),
        QStringLiteral("Notificação à autoridade nacional em até 72 horas após o incidente"),
        QStringLiteral("MAÇÃ, CRISTÃ, IRMÃ, AMANHÃ, CIDADÃ"),
        QStringLiteral("Gestão de riscos: probabilidade × impacto"),
        QStringLiteral("Transferência internacional: cláusulas‐padrão contratuais"),
        QStringLiteral("‘Dados sensíveis’ incluem saúde, biometria e convicção religiosa"),
        QStringLiteral("Órgão público, autarquia ou fundação"),
        QStringLiteral("ÁREA DE ATENÇÃO: GOVERNANÇA"),
        QStringLiteral("Custo estimado € 1.500,00 por ano"),
    };
    return f;
}

const QStringList &outrasEscritas()
{
    static const QStringList f{
        QStringLiteral("ک"),
        QStringLiteral("mǎ duǒ"),
        QStringLiteral("Ӓ"),
        QStringLiteral("Политика конфиденциальности"),
        QStringLiteral("Πολιτική απορρήτου"),
        QStringLiteral("سیاست حفظ حریم خصوصی"),
        QStringLiteral("隐私政策 yǐnsī zhèngcè"),
        QStringLiteral("個人情報保護方針"),
        QStringLiteral("गोपनीयता नीति"),
        QStringLiteral("개인정보 처리방침"),
        QStringLiteral("Revisão anual 😀 ✓ → ≥"),
        QStringLiteral("Zürich, Kraków, İstanbul, Ærøskøbing"),
        QStringLiteral("ɔ ʅ ӗ"),
        QStringLiteral("Ô Å Ö"),
        // letters whose UTF-8 reads as well as a capital and an ellipsis or a
        // dash in Windows-1252: the rule reads them so
        QStringLiteral("ӗ"),
        QStringLiteral("Ö"),
        QStringLiteral("Å"),
        QStringLiteral("Ångström"),
    };
    return f;
}

// The texts of the corpus: each phrase whole, in capitals, in a sentence of
// several phrases, and cut at a few lengths.
QStringList variantes(const QStringList &base)
{
    QStringList out;
    for (qsizetype i = 0; i < base.size(); ++i) {
        const QString &f = base.at(i);
        const QString frase = f + QStringLiteral(". ") + base.at((i + 3) % base.size()) +
                              QStringLiteral(". ") + base.at((i + 7) % base.size());
        for (const QString &t : {f, f.toUpper(), frase, frase.toUpper()}) {
            out << t;
            for (const int n : {6, 12, 24, 48})
                if (t.size() > n)
                    out << t.left(n);
        }
    }
    out.removeDuplicates();
    return out;
}

bool soAscii(const QByteArray &b)
{
    for (const char c : b)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

QByteArray detectado(const QByteArray &bytes)
{
    UErrorCode e = U_ZERO_ERROR;
    UCharsetDetector *d = ucsdet_open(&e);
    ucsdet_setText(d, bytes.constData(), int32_t(bytes.size()), &e);
    const UCharsetMatch *m = ucsdet_detect(d, &e);
    QByteArray nome = m && U_SUCCESS(e) ? QByteArray(ucsdet_getName(m, &e)).toLower() : QByteArray("?");
    ucsdet_close(d);
    if (nome == "iso-8859-1")
        nome = "windows-1252"; // the Latin-1 reading of a Windows-1252 file
    return nome;
}

struct Conta
{
    int textos = 0;
    int erradas = 0;
    int recusadas = 0;
};

} // namespace

int main()
{
    struct Classe
    {
        const char *nome;
        QStringList textos;
        QByteArray charset;
    };
    const QStringList pt = variantes(frases());
    const QStringList outras = variantes(outrasEscritas());
    const Classe classes[] = {
        {"português em Windows-1252", pt, "windows-1252"},
        {"português em UTF-8", pt, "utf-8"},
        {"outras escritas em UTF-8", outras, "utf-8"},
    };
    Conta totalRegra;
    Conta totalIcu;
    for (const Classe &c : classes) {
        Conta regra;
        Conta det;
        for (const QString &t : c.textos) {
            if (c.charset == "windows-1252" && Cp1252::firstUnencodable(t) >= 0)
                continue;
            const QByteArray bytes = c.charset == "utf-8" ? t.toUtf8() : Cp1252::encode(t);
            if (soAscii(bytes))
                continue;
            ++regra.textos;
            ++det.textos;
            const Cp1252::ImportedText lido = Cp1252::decodeImported(bytes);
            if (!lido.ok())
                ++regra.recusadas;
            else if (lido.charset != c.charset)
                ++regra.erradas;
            if (detectado(bytes) != c.charset)
                ++det.erradas;
        }
        std::printf(
            "%-28s %4d textos: regra %3d lidos noutro código e %3d recusados; ICU %3d noutro código\n",
            c.nome, regra.textos, regra.erradas, regra.recusadas, det.erradas);
        totalRegra.textos += regra.textos;
        totalRegra.erradas += regra.erradas;
        totalRegra.recusadas += regra.recusadas;
        totalIcu.erradas += det.erradas;
    }
    std::printf("%-28s %4d textos: regra %3d lidos noutro código e %3d recusados; ICU %3d noutro código\n",
                "total", totalRegra.textos, totalRegra.erradas, totalRegra.recusadas, totalIcu.erradas);
    return 0;
}
