/*
 * Imports one activity sheet of a workbook. LerAbaAtividade reads the sheet's fixed cells into an
 * AbaAtividade. CatalogosImportacao::carregar maps catalogue descriptions to their ids and must be
 * loaded before ImportarAbaAtividade, which matches the sheet's texts against it by exact text.
 * ImportarAbaAtividade writes the activity, its WHY item and each governance table in one batched
 * insert, all inside one InsercaoIncerta::gravar callback. Texts too long for their column are cut
 * with a warning, and risks missing from the catalogue are reported in the result instead of being
 * written.
 */
#include "ImportacaoPlanilha.h"

#include "AreasNegocio.h"
#include "Atividades.h"
#include "Caracteres.h"
#include "Connection.h"
#include "ConsultasInventario.h"
#include "InsercaoIncerta.h"
#include "Planilha.h"
#include "RegrasGovernanca.h"

using ConsultasInventario::executar;
using ConsultasInventario::primeiraLinha;

namespace {

// Widths are counted in characters (Caracteres::contar), not bytes.
constexpr int kLarguraTitulo = 60;
constexpr int kLarguraResponsavel = 60;
constexpr int kLarguraOrganizacao = 100;

// The value of a text column: blanks are kept, a longer text is cut to the
// column's width in characters with a note, never inside a character.
QString cortar(const QString &texto, int largura, const QString &celula, QStringList *avisos)
{
    // A 75-character title with width 60 is cut to its first 60 characters and adds "Texto de F4
    // cortado em 60 caracteres: " followed by the full text to the warnings. Texts within the
    // width, blanks included, are returned unchanged.
    if (Caracteres::contar(texto) <= largura)
        return texto;
    avisos->append(
        QStringLiteral("Texto de %1 cortado em %2 caracteres: %3").arg(celula).arg(largura).arg(texto));
    return Caracteres::cortar(texto, largura);
}

// The first row of a text wins, as a search from the top of the list finds it.
template <typename V> void primeiro(QHash<QString, V> &mapa, const QString &texto, const V &valor)
{
    // A later row with the same text never replaces an earlier one, so each catalogue query's
    // ORDER BY decides which id a repeated description maps to.
    if (!mapa.contains(texto))
        mapa.insert(texto, valor);
}

// The rows of one table written in one statement.
struct Lote
{
    // Each entry of linhas holds one value per entry of colunas, in the same order.
    QString tabela;
    QStringList colunas;
    QList<QVariantList> linhas;

    Lote(const QString &t, const QStringList &c) : tabela(t), colunas(c) {}

    bool gravar(Connection &conexao, QString *erro) const
    {
        // An empty batch sends no statement and counts as success.
        if (linhas.isEmpty())
            return true;
        QStringList grupos;
        QVariantMap params;
        for (int i = 0; i < linhas.size(); ++i) {
            QStringList marcas;
            for (int j = 0; j < colunas.size(); ++j) {
                // Placeholders are numbered by row and column, so two rows of three columns give
                // "(:R0C0,:R0C1,:R0C2),(:R1C0,:R1C1,:R1C2)". A row shorter than colunas binds an
                // invalid QVariant for its missing values.
                const QString marca = QStringLiteral("R%1C%2").arg(i).arg(j);
                marcas << u':' + marca;
                params.insert(marca, linhas[i].value(j));
            }
            grupos << u'(' + marcas.join(u',') + u')';
        }
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                                .arg(tabela, colunas.join(u','), grupos.join(u','));
        // Success requires the affected count to equal the number of rows.
        return executar(conexao, sql, params, erro) == linhas.size();
    }
};

QVariant nuloSeZero(int id)
{
    // Zero and negative ids become a typed SQL null.
    return id > 0 ? QVariant(id) : QVariant(QMetaType(QMetaType::Int));
}

// Runs a catalogue query and hands each row to guardar.
template <typename F> bool lerCatalogo(Connection &conexao, const QString &sql, QString *erro, F &&guardar)
{
    // The row callback returns true so that every row is read. Only a failed query reaches the
    // error path, and erro may be null there.
    if (conexao.forEachRow(sql, {}, [&](const SqlRow &linha) {
            guardar(linha);
            return true;
        }))
        return true;
    if (erro)
        *erro = conexao.lastError();
    return false;
}

} // namespace

// ---------------------------------------------------------------- reading the workbook

namespace ImportacaoPlanilha {

QString EntradaAba(int posicao, const QString &titulo)
{
    // The position is zero-padded to four digits: (7, "Vendas") gives "0007: Vendas".
    // PosicaoEntrada reads it back.
    return QStringLiteral("%1: ").arg(posicao, 4, 10, QLatin1Char('0')) + titulo;
}

int PosicaoEntrada(const QString &entrada)
{
    bool ok = false;
    // An entry whose first four characters are not a number gives 0.
    const int n = entrada.left(4).toInt(&ok);
    return ok ? n : 0;
}

QStringList LerLista(const Planilha &p, int aba, const QString &coluna, int de, int ate)
{
    QStringList lista;
    // The range runs from de to ate inclusive and ends at the first empty cell, so cells after a
    // gap are never read.
    for (int linha = de; linha <= ate; ++linha) {
        const QString texto = p.celula(aba, linha, coluna);
        if (texto.isEmpty())
            break;
        lista << texto;
    }
    return lista;
}

QStringList EntradasAbas(const Planilha &p)
{
    QStringList entradas;
    // Sheet 0 is skipped. Every other sheet is offered under the title in its cell F4.
    for (int n = 1; n < p.quantidadeAbas(); ++n)
        entradas << EntradaAba(n, p.celula(n, 4, QStringLiteral("F")));
    return entradas;
}

} // namespace ImportacaoPlanilha

QString AbaAtividade::textoCiclo() const
{
    QString texto;
    // Every line, the last included, is followed by a carriage return: ["a", "b"] gives "a\rb\r".
    for (const QString &l : linhasCiclo)
        texto += l + QChar(13);
    return texto;
}

AbaAtividade LerAbaAtividade(const Planilha &p, int aba)
{
    using ImportacaoPlanilha::LerLista;
    const auto cel = [&](int linha, const char *coluna) {
        return p.celula(aba, linha, QLatin1String(coluna));
    };
    AbaAtividade a;
    a.posicao = aba;
    a.marca = cel(4, "A");
    a.tipo = cel(3, "B");
    a.area = cel(3, "F");
    a.titulo = cel(4, "F");
    a.finalidade = cel(5, "F");
    a.responsavel = cel(4, "S");
    a.data = cel(6, "F");
    // The sheet's layout is fixed: each list is a column over a range of rows, read by LerLista.
    a.linhasCiclo = LerLista(p, aba, QStringLiteral("Z"), 5, 25);
    a.linhasCiclo2 = LerLista(p, aba, QStringLiteral("Z"), 38, 55);
    // Maps pillar number to the item names listed under it. Pillar 3 is not read from the sheet;
    // it receives the WHY item that ImportarAbaAtividade creates.
    a.pilares = {{1, LerLista(p, aba, QStringLiteral("B"), 10, 43)},
                 {2, LerLista(p, aba, QStringLiteral("F"), 10, 25)},
                 {4, LerLista(p, aba, QStringLiteral("J"), 10, 25)},
                 {5, LerLista(p, aba, QStringLiteral("N"), 10, 25)},
                 {6, LerLista(p, aba, QStringLiteral("R"), 10, 25)},
                 {7, LerLista(p, aba, QStringLiteral("V"), 10, 25)}};
    const QStringList bases = LerLista(p, aba, QStringLiteral("Z"), 29, 34);
    // Pairing by 29 + i holds because LerLista stops at the first gap: the i-th name sits at row
    // 29 + i, and its detail sits in column AG of the same row.
    for (int i = 0; i < bases.size(); ++i)
        a.basesLegais << BaseLegalPlanilha{bases[i], cel(29 + i, "AG")};
    a.medidas = LerLista(p, aba, QStringLiteral("J"), 29, 43);
    a.compartilhamentos = LerLista(p, aba, QStringLiteral("N"), 29, 43);
    a.terceiros = LerLista(p, aba, QStringLiteral("R"), 29, 43);
    a.transferencias = LerLista(p, aba, QStringLiteral("V"), 29, 43);
    a.acessos = LerLista(p, aba, QStringLiteral("F"), 29, 31);
    const QStringList riscos = LerLista(p, aba, QStringLiteral("Z"), 40, 57);
    // Risk names come from Z40 onwards; probability and impact come from columns AJ and AM of the
    // same row.
    for (int i = 0; i < riscos.size(); ++i)
        a.riscos << RiscoPlanilha{riscos[i], cel(40 + i, "AJ"), cel(40 + i, "AM")};
    return a;
}

// ---------------------------------------------------------------- catalogues

bool CatalogosImportacao::carregar(Connection &conexao, QString *erro)
{
    *this = {};
    // Resetting first keeps a reload from mixing old and new catalogues. The && chain stops at the
    // first query that fails, leaving erro set.
    const auto texto = [](const QVariant &v) { return TextoCampo(v); };
    return lerCatalogo(conexao,
                       QStringLiteral("SELECT ID_ITEM5W2H, ID_GRUPO5W2H, DESC_ITEM5W2H, ID_SUBGRUPO5W2H, "
                                      "DET_ITEM5W2H FROM item5w2h ORDER BY ORDEM, ID_ITEM5W2H"),
                       erro,
                       [&](const SqlRow &q) {
                           // Items are grouped first by pillar (ID_GRUPO5W2H), then by
                           // description, keeping the id, subgroup and detail. The ORDER BY makes
                           // the item with the lowest ORDEM win among equal descriptions.
                           primeiro(itens[q.value(1).toInt()], texto(q.value(2)),
                                    Item{q.value(0).toInt(), q.value(3), q.value(4)});
                       }) &&
           lerCatalogo(
               conexao, QStringLiteral("SELECT ID_BL, DESC_BL FROM baseslegais ORDER BY ID_BL"), erro,
               [&](const SqlRow &q) { primeiro(basesLegais, texto(q.value(1)), q.value(0).toInt()); }) &&
           lerCatalogo(
               conexao,
               QStringLiteral("SELECT ID_MS, DESC_MS, DET_MS FROM medidaseguranca ORDER BY DESC_MS, ID_MS"),
               erro,
               [&](const SqlRow &q) {
                   primeiro(medidas, texto(q.value(1)), Descrito{q.value(0).toInt(), q.value(2)});
               }) &&
           lerCatalogo(
               conexao,
               QStringLiteral("SELECT ID_ACESSO, DESC_ACESSO FROM acesso ORDER BY DESC_ACESSO, ID_ACESSO"),
               erro, [&](const SqlRow &q) { primeiro(acessos, texto(q.value(1)), q.value(0).toInt()); }) &&
           lerCatalogo(
               conexao,
               QStringLiteral("SELECT ID_RP, DESC_RP, DET_RP FROM riscoprivacidade ORDER BY DESC_RP, ID_RP"),
               erro,
               [&](const SqlRow &q) {
                   primeiro(riscos, texto(q.value(1)), Descrito{q.value(0).toInt(), q.value(2)});
               }) &&
           lerCatalogo(
               conexao,
               QStringLiteral("SELECT ID_PROBIMPACTO, DESC_PROBABILIDADE, DESC_IMPACTO FROM probimpacto "
                              "ORDER BY ID_PROBIMPACTO"),
               erro, [&](const SqlRow &q) {
                   // One probimpacto row feeds both maps with the same id: one keyed by its
                   // probability text, the other by its impact text.
                   primeiro(probabilidades, texto(q.value(1)), q.value(0).toInt());
                   primeiro(impactos, texto(q.value(2)), q.value(0).toInt());
               });
}

// ---------------------------------------------------------------- one sheet

ResultadoImportacaoAba ImportarAbaAtividade(Connection &conexao, const AbaAtividade &aba,
                                            const DestinoImportacao &d, const CatalogosImportacao &cat,
                                            InsercaoIncerta *lote)
{
    ResultadoImportacaoAba r;
    QString erro;
    // The callback sets this only when it fails or succeeds, so the message is prefix plus erro,
    // the error of the failing call.
    QString prefixo; // before the error of the step that failed
    int id = 0;
    // the sheet's first row stands for it
    InsercaoIncerta avulsa;
    // As in ImportarAtividades, a caller-owned record lets a retry find a sheet stored by an
    // earlier try whose outcome was unknown.
    InsercaoIncerta &registro = lote ? *lote : avulsa;
    const InsercaoIncerta::Resultado resultado = registro.gravar(
        conexao,
        [&] {
            // Records the step's prefix and returns false, ending the callback. The detail stays
            // in erro.
            const auto falha = [&prefixo](const QString &texto) {
                prefixo = texto;
                return false;
            };
            // The area's row is locked so that two imports never take one number.
            const std::optional<QVariantList> dono = primeiraLinha(
                conexao,
                QStringLiteral("SELECT ID_CONTROLADOR FROM lotemapeamento WHERE ID_LOTEMAP = :A FOR UPDATE"),
                {{QStringLiteral("A"), d.idLotemap}}, &erro);
            // An empty optional is a failed query; an empty row is an unknown area.
            if (!dono)
                return falha({});
            if (dono->isEmpty() || dono->at(0).toInt() != d.idControlador) {
                erro = QStringLiteral("a área de negócio não pertence ao agente de tratamento aberto");
                return falha({});
            }
            const int subgrupo = GemeoWhy(conexao, d.idLotemap, &erro);
            if (subgrupo < 0)
                return falha({});
            const int ordem = ProximaOrdem(conexao, d.idLotemap, &erro);
            if (ordem < 0)
                return falha({});

            // The cell names F4 and S4 appear only in the cut warnings.
            const QString titulo = cortar(aba.titulo, kLarguraTitulo, QStringLiteral("F4"), &r.avisos);
            const QString responsavel =
                cortar(aba.responsavel, kLarguraResponsavel, QStringLiteral("S4"), &r.avisos);
            // The life-cycle text is stored as UTF-8 bytes, both as the activity's DETBL_PROCESSO
            // and as its WHY item's detail.
            const QByteArray ciclo = aba.textoCiclo().toUtf8();
            const QVariant sub = nuloSeZero(subgrupo);

            // CRI_PROCESSO and ID_AGENTE are written as 0. Validity is set 30 days after the
            // import's day, while creation and edit dates are that day.
            if (executar(conexao,
                         QStringLiteral(
                             "INSERT INTO loteprocesso (ID_CONTROLADOR, ID_LICENCIADO, ID_LOTEMAP, "
                             "ID_SUBGRUPO5W2H, ID_AGENTE, CRI_PROCESSO, DTACRI_PROCESSO, DTAEDI_PROCESSO, "
                             "DTAVAL_PROCESSO, ORDEM, TITULO_PROCESSO, RESP_PROCESSO, FINALIDADE_PROCESSO, "
                             "DETBL_PROCESSO) VALUES (:CTL, :LIC, :AREA, :SUB, 0, 0, :HOJE, :HOJE, :VAL, "
                             ":ORDEM, :TITULO, :RESP, :FIN, :CICLO)"),
                         {{QStringLiteral("CTL"), d.idControlador},
                          {QStringLiteral("LIC"), d.idLicenciado},
                          {QStringLiteral("AREA"), d.idLotemap},
                          {QStringLiteral("SUB"), sub},
                          {QStringLiteral("HOJE"), d.hoje},
                          {QStringLiteral("VAL"), d.hoje.addDays(30)},
                          {QStringLiteral("ORDEM"), ordem},
                          {QStringLiteral("TITULO"), titulo},
                          {QStringLiteral("RESP"), responsavel},
                          {QStringLiteral("FIN"), aba.finalidade.toUtf8()},
                          {QStringLiteral("CICLO"), ciclo}},
                         &erro) != 1)
                return falha(QStringLiteral("Erro ao gravar a atividade: "));
            const QVariant chave = conexao.lastInsertId();
            if (!chave.isValid())
                return falha(QStringLiteral("Erro ao gravar a atividade: "));
            // Kept outside the callback so the result can report the new activity when gravar
            // reports Gravou.
            id = chave.toInt();

            // The WHY item is filed under pillar 3 and the area's subgroup, with the cut title and
            // ORDEM 0.
            if (executar(
                    conexao,
                    QStringLiteral("INSERT  INTO  item5w2h  (ID_LICENCIADO, ID_GRUPO5W2H, ID_SUBGRUPO5W2H,  "
                                   "DESC_ITEM5W2H, DET_ITEM5W2H, ORDEM )  VALUES ") +
                        QStringLiteral("( :PARAM0, :PARAM1, :PARAM2, :PARAM3, :PARAM4, :PARAM5 )"),
                    {{QStringLiteral("PARAM0"), d.idLicenciado},
                     {QStringLiteral("PARAM1"), 3},
                     {QStringLiteral("PARAM2"), sub},
                     {QStringLiteral("PARAM3"), titulo},
                     {QStringLiteral("PARAM4"), ciclo},
                     {QStringLiteral("PARAM5"), 0}},
                    &erro) != 1)
                return falha(QStringLiteral("Erro ao criar Atividade na Base de Conhecimento: "));

            // Every governance row carries the tenant, the activity, its area and the
            // controller. Each table's rows go in one statement.
            const QVariantList posse{d.idLicenciado, id, d.idLotemap, d.idControlador};
            // These names follow the order of posse, which com places before each table's own
            // values.
            const QStringList kDono{QStringLiteral("ID_LICENCIADO"), QStringLiteral("ID_PROCESSO"),
                                    QStringLiteral("ID_LOTEMAP"), QStringLiteral("ID_CONTROLADOR")};
            const auto com = [&](const QVariantList &valores) { return posse + valores; };

            // Legal bases, security measures and accesses are kept only when their sheet text
            // exactly matches a catalogue description; other texts are dropped without a warning.
            Lote bl(QStringLiteral("blprocesso"),
                    kDono + QStringList{"ID_BL", "DET_BLPROCESSO", "OK_BLPROCESSO"});
            for (const BaseLegalPlanilha &b : aba.basesLegais)
                if (const auto it = cat.basesLegais.constFind(b.base); it != cat.basesLegais.cend())
                    bl.linhas << com({*it, b.detalhe.toUtf8(), 0});
            // The detail written is the catalogue's, not anything from the sheet.
            Lote ms(QStringLiteral("msprocesso"),
                    kDono + QStringList{"ID_MS", "DET_MSPROCESSO", "OK_MSPROCESSO"});
            for (const QString &m : aba.medidas)
                if (const auto it = cat.medidas.constFind(m); it != cat.medidas.cend())
                    ms.linhas << com({it->id, it->detalhe, 0});
            // Shared-with organisations are free text, so none is matched or dropped: each is cut
            // to 100 characters.
            Lote co(QStringLiteral("comprocesso"), kDono + QStringList{"ORG_COMPROCESSO"});
            // The lists start at row 29 with no gap: the k-th cell stands at row 29 + k.
            const auto celula = [](const char *coluna, qsizetype k) {
                // With k = 2 and column "N" this gives "N31", the cell named in a cut warning.
                return QString::fromLatin1(coluna) + QString::number(29 + k);
            };
            for (qsizetype k = 0; k < aba.compartilhamentos.size(); ++k)
                co.linhas << com(
                    {cortar(aba.compartilhamentos.at(k), kLarguraOrganizacao, celula("N", k), &r.avisos)});
            // Processors start with LGPD_TERPROCESSO 0.
            Lote te(QStringLiteral("terprocesso"),
                    kDono + QStringList{"ORG_TERPROCESSO", "LGPD_TERPROCESSO"});
            for (qsizetype k = 0; k < aba.terceiros.size(); ++k)
                te.linhas << com(
                    {cortar(aba.terceiros.at(k), kLarguraOrganizacao, celula("R", k), &r.avisos), 0});
            Lote gt(QStringLiteral("gtprocesso"), kDono + QStringList{"ORGANIZACAO_GT", "OK_GTPROCESSO"});
            for (qsizetype k = 0; k < aba.transferencias.size(); ++k)
                gt.linhas << com(
                    {cortar(aba.transferencias.at(k), kLarguraOrganizacao, celula("V", k), &r.avisos), 0});
            Lote ac(QStringLiteral("acprocesso"), kDono + QStringList{"ID_ACESSO"});
            for (const QString &a : aba.acessos)
                if (const auto it = cat.acessos.constFind(a); it != cat.acessos.cend())
                    ac.linhas << com({*it});
            Lote rp(QStringLiteral("rpprocesso"),
                    kDono + QStringList{"ID_RP", "DET_RPPROCESSO", "OK_RPPROCESSO", "PROB_RPPROCESSO",
                                        "IMPAC_RPPROCESSO", "RISCO_RPPROCESSO"});
            // A risk name missing from the catalogue is listed in riscosSemCatalogo instead of
            // being written.
            for (const RiscoPlanilha &risco : aba.riscos) {
                const auto it = cat.riscos.constFind(risco.risco);
                if (it == cat.riscos.cend()) {
                    r.riscosSemCatalogo << risco.risco;
                    continue;
                }
                // Unmatched probability or impact text gives 0 from QHash::value. That 0 is
                // written as null, and it is also what NivelRiscoAtividade receives.
                const int prob = cat.probabilidades.value(risco.probabilidade);
                const int impacto = cat.impactos.value(risco.impacto);
                rp.linhas << com({it->id, it->detalhe, 0, nuloSeZero(prob), nuloSeZero(impacto),
                                  NivelRiscoAtividade(prob, impacto)});
            }
            // Mapping rows carry only the activity and tenant among the owner columns. Their
            // pillar comes from the sheet's column and their subgroup from the catalogue item.
            Lote md(QStringLiteral("mapeamentodados"),
                    {"ID_PROCESSO", "ID_LICENCIADO", "ID_GRUPO5W2H", "ID_SUBGRUPO5W2H", "ID_ITEM5W2H",
                     "DET_MD", "CHK_MD"});
            for (const auto &[pilar, itens] : aba.pilares) {
                // A pillar missing from the catalogue gives an empty hash, so none of its names
                // are written.
                const QHash<QString, CatalogosImportacao::Item> catalogo = cat.itens.value(pilar);
                for (const QString &nome : itens)
                    if (const auto it = catalogo.constFind(nome); it != catalogo.cend())
                        md.linhas << QVariantList{id,     d.idLicenciado, pilar, it->subgrupo,
                                                  it->id, it->detalhe,    0};
            }

            // Batches are written in this order. The first batch that fails stops the rest and
            // names its table in the message.
            const struct
            {
                const Lote &lote;
                const char *falha;
            } lotes[] = {{bl, "Erro ao gravar a base legal: "},
                         {ms, "Erro ao gravar a medida de segurança: "},
                         {co, "Erro ao gravar o compartilhamento: "},
                         {te, "Erro ao gravar o operador: "},
                         {gt, "Erro ao gravar a transferência internacional: "},
                         {ac, "Erro ao gravar o acesso: "},
                         {rp, "Erro ao Cadastrar risco: "},
                         {md, "Erro ao gravar o mapeamento: "}};
            // Each batch is a single INSERT, so a table with no rows sends nothing.
            for (const auto &l : lotes)
                if (!l.lote.gravar(conexao, &erro))
                    return falha(QString::fromUtf8(l.falha));
            // Set even on success, because gravar can still fail after the callback returns true,
            // and that failure then carries this prefix.
            prefixo = QStringLiteral("Erro ao gravar a atividade: "); // a commit that fails
            return true;
        },
        &erro);
    if (resultado == InsercaoIncerta::JaGravada) { // landed with the last try (its key not known)
        // The record is cleared and idProcesso is left unset, since the earlier try's key is not
        // known.
        registro.esquecer();
        return r;
    }
    if (resultado == InsercaoIncerta::Falhou) {
        // The message is built only on failure, and idProcesso is cleared even if the callback had
        // already taken a key.
        r.erro = prefixo + erro;
        r.idProcesso = 0;
        return r;
    }
    // Reached only on Gravou, so id holds the key of the row inserted in this call.
    r.idProcesso = id;
    return r;
}
