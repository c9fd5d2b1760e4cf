// .xlsx and .ods through liborcus: orcus parses the package and calls the
// import interfaces below for each sheet, string, style and cell; we keep the
// values and turn them into the texts the reader hands out.

#include <QStringList>

#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/factory.hpp>
#include <orcus/spreadsheet/import_interface.hpp>
#include <orcus/spreadsheet/styles.hpp>
#include <orcus/string_pool.hpp>

#include <exception>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "PacoteXlsx.h"
#include "PacoteZip.h"
#include "PlanilhaConteudo.h"

namespace ss = orcus::spreadsheet;

namespace office {

namespace {

// A cell as orcus delivered it; turned into text once styles and shared
// strings are all in (orcus may read them after the sheets).
struct CelulaBruta
{
    // Tipo says which field holds the value: compartilhado for Compartilhado, texto for Texto and
    // Pronto, numero for Numero and logico for Logico; Vazia yields no text.
    enum Tipo : quint8
    {
        Vazia,
        Compartilhado, // index into the shared strings
        Texto,
        Numero,
        Logico,
        Pronto, // already the text to show
    };
    Tipo tipo = Vazia;
    bool logico = false;
    double numero = 0;
    size_t compartilhado = 0;
    // Cell format index from set_format; 0 means transcrever shows numbers plainly without looking
    // up a date type.
    size_t estilo = 0;
    QString texto;
};

// Collects the shared-string table in index order; the index each method returns is what
// set_string later stores in CelulaBruta::compartilhado, so entries must keep their positions.
class TextosCompartilhados : public ss::iface::import_shared_strings
{
public:
    std::vector<std::string> textos;

    // Always adds a new entry, even a duplicate, and does not record it in m_indice.
    size_t append(std::string_view s) override
    {
        textos.emplace_back(s);
        return textos.size() - 1;
    }
    size_t add(std::string_view s) override
    {
        // Only texts that came through add are found here, so a text seen earlier through append
        // or commit_segments is added again.
        auto it = m_indice.find(std::string(s));
        if (it != m_indice.end())
            return it->second;
        textos.emplace_back(s);
        m_indice.emplace(textos.back(), textos.size() - 1);
        return textos.size() - 1;
    }
    // Rich text: the runs joined, formatting dropped.
    void set_segment_font(size_t) override {}
    void set_segment_bold(bool) override {}
    void set_segment_italic(bool) override {}
    void set_segment_font_name(std::string_view) override {}
    void set_segment_font_size(double) override {}
    void set_segment_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t,
                                ss::color_elem_t) override
    {
    }
    // Runs build up until commit_segments: "Ab" then "c" become one entry "Abc".
    void append_segment(std::string_view s) override { m_segmentos.append(s); }
    size_t commit_segments() override
    {
        textos.push_back(std::move(m_segmentos));
        // A moved-from string is valid but unspecified, so clear() makes sure the next rich text
        // starts empty.
        m_segmentos.clear();
        return textos.size() - 1;
    }

private:
    std::unordered_map<std::string, size_t> m_indice;
    std::string m_segmentos;
};

// Keeps the workbook's date origin for transcrever, which uses it to show date-formatted numbers;
// lerPacote may replace it after parsing.
class Ajustes : public ss::iface::import_global_settings
{
public:
    // Used when the file reports no origin.
    QDate origem{1899, 12, 30};

    void set_origin_date(int ano, int mes, int dia) override
    {
        const QDate d(ano, mes, dia);
        // An impossible date, such as month 13, is ignored and the previous origin kept.
        if (d.isValid())
            origem = d;
    }
    // The grammar is only stored and handed back by get_default_formula_grammar.
    void set_default_formula_grammar(ss::formula_grammar_t g) override { m_gramatica = g; }
    ss::formula_grammar_t get_default_formula_grammar() const override { return m_gramatica; }
    void set_character_set(orcus::character_set_t) override {}

private:
    ss::formula_grammar_t m_gramatica = ss::formula_grammar_t::unknown;
};

// Cell addresses in A1 notation ("B7", "$AG$29", "A1:Z25"), as the package
// writes them in its own markup.
class Enderecos : public ss::iface::import_reference_resolver
{
public:
    // Reads an optional '$', letters as a base-26 column with A = 1, an optional '$', decimal row
    // digits, then the end; "$AG$29" gives column 1*26+7 = 33, zero-based 32, and row 28. The
    // sheet is always 0.
    ss::src_address_t resolve_address(std::string_view a) override
    {
        ss::src_address_t r{0, 0, 0};
        size_t i = 0;
        if (i < a.size() && a[i] == '$')
            ++i;
        long coluna = 0;
        // Case is ignored: OR-ing 0x20 maps 'A'..'Z' onto 'a'..'z'.
        while (i < a.size() && ((a[i] >= 'A' && a[i] <= 'Z') || (a[i] >= 'a' && a[i] <= 'z'))) {
            coluna = coluna * 26 + ((a[i] | 0x20) - 'a' + 1);
            // Checked on each letter, so a long run of letters cannot overflow coluna; the limit
            // matches get_sheet_size.
            if (coluna > 16384)
                throw std::invalid_argument("endereço de célula inválido");
            ++i;
        }
        if (i < a.size() && a[i] == '$')
            ++i;
        long linha = 0;
        const size_t inicioLinha = i;
        while (i < a.size() && a[i] >= '0' && a[i] <= '9') {
            linha = linha * 10 + (a[i] - '0');
            // Checked on each digit, like the column; 1048576 rows is the size get_sheet_size
            // reports.
            if (linha > 1048576)
                throw std::invalid_argument("endereço de célula inválido");
            ++i;
        }
        // Rejects "B" (no digits), "7" (no column), "B0" (row zero) and "B7x" (trailing text); the
        // exception reaches lerOrcus as Falha::Danificada.
        if (coluna == 0 || i == inicioLinha || linha == 0 || i != a.size())
            throw std::invalid_argument("endereço de célula inválido");
        r.row = ss::row_t(linha - 1);
        r.column = ss::col_t(coluna - 1);
        return r;
    }
    // A single cell is both ends of the range; "A1:Z25" gives rows 0..24 and columns 0..25. A
    // second ':' stays in the right half, which resolve_address rejects.
    ss::src_range_t resolve_range(std::string_view a) override
    {
        const size_t doisPontos = a.find(':');
        if (doisPontos == std::string_view::npos) {
            const ss::src_address_t e = resolve_address(a);
            return {e, e};
        }
        return {resolve_address(a.substr(0, doisPontos)), resolve_address(a.substr(doisPontos + 1))};
    }
};

class AbaImportada;

// A formula cell: its stored result is what we keep (nothing is recalculated).
class Formula : public ss::iface::import_formula
{
public:
    // Each sheet owns one Formula, reused for every formula cell: set_position resets it, the
    // result setters fill m_resultado, and commit stores it.
    explicit Formula(AbaImportada *aba) : m_aba(aba) {}
    void set_position(ss::row_t linha, ss::col_t coluna) override
    {
        m_linha = linha;
        m_coluna = coluna;
        // The reset means a formula that gets no result setter is stored as an empty cell instead
        // of repeating the previous formula's result.
        m_resultado = CelulaBruta();
    }
    void set_formula(ss::formula_grammar_t, std::string_view) override {}
    void set_shared_formula_index(size_t) override {}
    void set_result_string(std::string_view v) override
    {
        m_resultado.tipo = CelulaBruta::Texto;
        m_resultado.texto = QString::fromUtf8(v.data(), qsizetype(v.size()));
    }
    void set_result_value(double v) override
    {
        m_resultado.tipo = CelulaBruta::Numero;
        m_resultado.numero = v;
    }
    void set_result_bool(bool v) override
    {
        m_resultado.tipo = CelulaBruta::Logico;
        m_resultado.logico = v;
    }
    void set_result_empty() override { m_resultado.tipo = CelulaBruta::Vazia; }
    void commit() override;

private:
    AbaImportada *m_aba;
    ss::row_t m_linha = 0;
    ss::col_t m_coluna = 0;
    CelulaBruta m_resultado;
};

// Results of an array formula go straight to the cells named in each call; the range, the formula
// text and commit add nothing.
class FormulaMatricial : public ss::iface::import_array_formula
{
public:
    explicit FormulaMatricial(AbaImportada *aba) : m_aba(aba) {}
    void set_range(const ss::range_t &) override {}
    void set_formula(ss::formula_grammar_t, std::string_view) override {}
    void set_result_string(ss::row_t linha, ss::col_t coluna, std::string_view v) override;
    void set_result_value(ss::row_t linha, ss::col_t coluna, double v) override;
    void set_result_bool(ss::row_t linha, ss::col_t coluna, bool v) override;
    void set_result_empty(ss::row_t, ss::col_t) override {}
    void commit() override {}

private:
    AbaImportada *m_aba;
};

// Holds one sheet's cells keyed by chaveCelula. A cell's value and its style can arrive in either
// order, because guardar and set_format both create the entry through em.
class AbaImportada : public ss::iface::import_sheet
{
public:
    explicit AbaImportada(std::string_view nomeAba)
        : nome(QString::fromUtf8(nomeAba.data(), qsizetype(nomeAba.size()))), m_formula(this),
          m_matricial(this)
    {
    }

    QString nome;
    std::unordered_map<quint64, CelulaBruta> celulas;

    // operator[] creates an empty, unstyled entry when the cell is new; negative coordinates
    // throw, and lerOrcus turns that into Falha::Danificada.
    CelulaBruta &em(ss::row_t linha, ss::col_t coluna)
    {
        if (linha < 0 || coluna < 0)
            throw std::invalid_argument("célula fora da planilha");
        return celulas[chaveCelula(linha, coluna)];
    }
    // A value replaces what the cell held but keeps its style.
    void guardar(ss::row_t linha, ss::col_t coluna, CelulaBruta valor)
    {
        CelulaBruta &c = em(linha, coluna);
        // set_format(r, c, 5) followed by set_value(r, c, x) keeps style 5, so a date format still
        // applies in transcrever.
        valor.estilo = c.estilo;
        c = std::move(valor);
    }

    ss::iface::import_formula *get_formula() override { return &m_formula; }
    ss::iface::import_array_formula *get_array_formula() override { return &m_matricial; }

    void set_auto(ss::row_t linha, ss::col_t coluna, std::string_view s) override
    {
        CelulaBruta c;
        c.tipo = CelulaBruta::Texto;
        c.texto = QString::fromUtf8(s.data(), qsizetype(s.size()));
        guardar(linha, coluna, std::move(c));
    }
    void set_string(ss::row_t linha, ss::col_t coluna, ss::string_id_t indice) override
    {
        CelulaBruta c;
        c.tipo = CelulaBruta::Compartilhado;
        c.compartilhado = indice;
        guardar(linha, coluna, std::move(c));
    }
    void set_value(ss::row_t linha, ss::col_t coluna, double v) override
    {
        CelulaBruta c;
        c.tipo = CelulaBruta::Numero;
        c.numero = v;
        guardar(linha, coluna, std::move(c));
    }
    void set_bool(ss::row_t linha, ss::col_t coluna, bool v) override
    {
        CelulaBruta c;
        c.tipo = CelulaBruta::Logico;
        c.logico = v;
        guardar(linha, coluna, std::move(c));
    }
    void set_date_time(ss::row_t linha, ss::col_t coluna, int ano, int mes, int dia, int hora, int minuto,
                       double segundo) override
    {
        CelulaBruta c;
        c.tipo = CelulaBruta::Pronto;
        // The value becomes final text here (type Pronto), so transcrever does not format it
        // again; an impossible date leaves the text empty and the cell is dropped.
        const QDate data(ano, mes, dia);
        // Seconds are rounded to the nearest whole: 10:30:15.5 gives 36000 + 1800 + 16 = 37816.
        const int segundos = hora * 3600 + minuto * 60 + int(segundo + 0.5);
        if (data.isValid())
            c.texto = textoDataHora(data, segundos, false);
        guardar(linha, coluna, std::move(c));
    }
    void set_format(ss::row_t linha, ss::col_t coluna, size_t estilo) override
    {
        em(linha, coluna).estilo = estilo;
    }
    // Styles of whole rows or columns: only cells that carry their own count.
    void set_format(ss::row_t, ss::col_t, ss::row_t, ss::col_t, size_t) override {}
    // Copies the source cell, value and style, into the next quantas rows: row 3 with quantas 2
    // fills rows 4 and 5. Nothing is filled when the source cell was never stored.
    void fill_down_cells(ss::row_t linha, ss::col_t coluna, ss::row_t quantas) override
    {
        const auto it = celulas.find(chaveCelula(linha, coluna));
        if (it == celulas.end())
            return;
        const CelulaBruta origem = it->second;
        for (ss::row_t i = 1; i <= quantas; ++i)
            em(linha + i, coluna) = origem;
    }
    ss::range_size_t get_sheet_size() const override { return {1048576, 16384}; }

private:
    Formula m_formula;
    FormulaMatricial m_matricial;
};

void Formula::commit()
{
    // Goes through guardar so a style set on the cell before the formula arrived is kept.
    m_aba->guardar(m_linha, m_coluna, m_resultado);
}

void FormulaMatricial::set_result_string(ss::row_t linha, ss::col_t coluna, std::string_view v)
{
    CelulaBruta c;
    c.tipo = CelulaBruta::Texto;
    c.texto = QString::fromUtf8(v.data(), qsizetype(v.size()));
    m_aba->guardar(linha, coluna, std::move(c));
}

void FormulaMatricial::set_result_value(ss::row_t linha, ss::col_t coluna, double v)
{
    CelulaBruta c;
    c.tipo = CelulaBruta::Numero;
    c.numero = v;
    m_aba->guardar(linha, coluna, std::move(c));
}

void FormulaMatricial::set_result_bool(ss::row_t linha, ss::col_t coluna, bool v)
{
    CelulaBruta c;
    c.tipo = CelulaBruta::Logico;
    c.logico = v;
    m_aba->guardar(linha, coluna, std::move(c));
}

// Owns everything orcus fills during one read; lerPacote and transcrever read its public fields
// afterwards.
class Fabrica : public ss::iface::import_factory
{
public:
    // Members are built in declaration order, so estilos and m_textos exist before m_estilosImport
    // takes them.
    Fabrica() : m_estilosImport(estilos, m_textos) {}

    ss::styles estilos;
    TextosCompartilhados compartilhados;
    Ajustes ajustes;
    // Held by pointer so the sheet pointers returned to orcus stay valid as the vector grows.
    std::vector<std::unique_ptr<AbaImportada>> abas;

    ss::iface::import_global_settings *get_global_settings() override { return &ajustes; }
    ss::iface::import_shared_strings *get_shared_strings() override { return &compartilhados; }
    ss::iface::import_styles *get_styles() override { return &m_estilosImport; }
    ss::iface::import_reference_resolver *get_reference_resolver(ss::formula_ref_context_t) override
    {
        return &m_enderecos;
    }
    // The index orcus passes is ignored; sheets are numbered in append order, which
    // get_sheet(index) relies on.
    ss::iface::import_sheet *append_sheet(ss::sheet_t, std::string_view nome) override
    {
        abas.push_back(std::make_unique<AbaImportada>(nome));
        return abas.back().get();
    }
    // Linear search; with duplicate names the first sheet appended wins, and an unknown name gives
    // null.
    ss::iface::import_sheet *get_sheet(std::string_view nome) override
    {
        const QString n = QString::fromUtf8(nome.data(), qsizetype(nome.size()));
        for (auto &a : abas)
            if (a->nome == n)
                return a.get();
        return nullptr;
    }
    ss::iface::import_sheet *get_sheet(ss::sheet_t indice) override
    {
        // A negative or out-of-range index gives null.
        return indice >= 0 && size_t(indice) < abas.size() ? abas[size_t(indice)].get() : nullptr;
    }
    void finalize() override {}

private:
    orcus::string_pool m_textos;
    ss::import_styles m_estilosImport;
    Enderecos m_enderecos;
};

// Whether a number format shows a date or a time of day. Only the first
// section counts; quoted text, escaped characters and bracketed parts
// (colours, currency, locale) are not format letters, except the elapsed
// time markers [h], [mm] and [ss].
TipoData tipoDoCodigo(std::string_view codigo)
{
    // data comes from d or y, hora from h, s or an elapsed-time bracket, and mes from m, which is
    // either month or minutes.
    bool data = false, hora = false, mes = false;
    for (size_t i = 0; i < codigo.size(); ++i) {
        // Lower-cased only for the letter tests; the punctuation tests use the original character.
        const char c = char(codigo[i] | 0x20);
        if (codigo[i] == '"') {
            const size_t fim = codigo.find('"', i + 1);
            // An unclosed quote or bracket stops the scan and keeps what was found before it.
            if (fim == std::string_view::npos)
                break;
            i = fim;
        } else if (codigo[i] == '\\' || codigo[i] == '_' || codigo[i] == '*') {
            ++i;
        } else if (codigo[i] == '[') {
            const size_t fim = codigo.find(']', i + 1);
            if (fim == std::string_view::npos)
                break;
            const std::string_view dentro = codigo.substr(i + 1, fim - i - 1);
            // A bracket of only h, m and s letters, such as [h] or [mm], is elapsed time; any
            // other bracket is skipped whole.
            if (!dentro.empty() && dentro.find_first_not_of("hHmMsS") == std::string_view::npos)
                hora = true;
            i = fim;
        } else if (codigo[i] == ';') {
            break;
        } else if (c == 'd' || c == 'y') {
            data = true;
        } else if (c == 'h' || c == 's') {
            hora = true;
        } else if (c == 'm') {
            mes = true; // month, or minutes next to hours or seconds
        }
    }
    // "dd/mm/yyyy" gives Data, "mmm" gives Data, "hh:mm" and "mm:ss" give Hora because h or s sets
    // hora, and "0.00" gives Nenhum.
    if (data || (mes && !hora))
        return TipoData::Data;
    if (hora)
        return TipoData::Hora;
    return TipoData::Nenhum;
}

// Built-in number formats of the workbook format (ids without a code of
// their own in the file).
TipoData tipoDoFormatoEmbutido(size_t id)
{
    // Consulted only when the file has no code of its own under that id; any id outside these
    // lists gives Nenhum.
    if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) ||
        (id >= 50 && id <= 58))
        return TipoData::Data;
    if ((id >= 18 && id <= 21) || id == 32 || id == 33 || (id >= 45 && id <= 47))
        return TipoData::Hora;
    return TipoData::Nenhum;
}

// Maps a cell style index to a date type and caches each answer, so every style is analysed at
// most once per workbook.
class TiposDeData
{
public:
    explicit TiposDeData(const ss::styles &estilos) : m_estilos(estilos)
    {
        for (size_t i = 0; i < estilos.get_number_format_count(); ++i)
            if (const ss::number_format_t *f = estilos.get_number_format(i))
                m_codigos[f->identifier] = f->format_string;
    }

    TipoData doEstilo(size_t estilo)
    {
        const auto it = m_cache.find(estilo);
        if (it != m_cache.end())
            return it->second;
        TipoData t = TipoData::Nenhum;
        // An unknown style index gives Nenhum, and that result is cached too.
        if (const ss::cell_format_t *cf = m_estilos.get_cell_format(estilo)) {
            // The cell format holds the number format's id as the file counts
            // them: a code of the file's own, or a built-in one.
            const auto codigo = m_codigos.find(cf->number_format);
            t = codigo != m_codigos.end() ? tipoDoCodigo(codigo->second)
                                          : tipoDoFormatoEmbutido(cf->number_format);
        }
        m_cache.emplace(estilo, t);
        return t;
    }

private:
    const ss::styles &m_estilos;
    std::map<size_t, std::string_view> m_codigos;
    std::map<size_t, TipoData> m_cache;
};

// Turns each raw sheet into an Aba of non-empty texts under the same cell keys; it runs after
// parsing, when the shared strings, styles and date origin are final.
void transcrever(Fabrica &fabrica, const QStringList &textosEmLinha, Conteudo *conteudo)
{
    TiposDeData tipos(fabrica.estilos);
    const auto &compartilhados = fabrica.compartilhados.textos;
    for (const auto &bruta : fabrica.abas) {
        Aba aba;
        aba.nome = bruta->nome;
        aba.celulas.reserve(qsizetype(bruta->celulas.size()));
        for (const auto &[chave, c] : bruta->celulas) {
            QString texto;
            switch (c.tipo) {
            case CelulaBruta::Vazia:
                break;
            case CelulaBruta::Compartilhado:
                // Indices from PrimeiroTextoEmLinha up were given out by prepararXlsx:
                // PrimeiroTextoEmLinha + 2 reads textosEmLinha[2]. An index past either list
                // leaves the text empty, so the cell is dropped.
                if (c.compartilhado >= PrimeiroTextoEmLinha)
                    texto = textosEmLinha.value(qsizetype(c.compartilhado - PrimeiroTextoEmLinha));
                else if (c.compartilhado < compartilhados.size())
                    texto = QString::fromStdString(compartilhados[c.compartilhado]);
                break;
            case CelulaBruta::Texto:
            case CelulaBruta::Pronto:
                texto = c.texto;
                break;
            case CelulaBruta::Logico:
                texto = textoLogico(c.logico);
                break;
            case CelulaBruta::Numero: {
                // Style 0 skips the lookup and shows the number plainly.
                const TipoData t = c.estilo ? tipos.doEstilo(c.estilo) : TipoData::Nenhum;
                texto = t == TipoData::Nenhum ? textoNumero(c.numero)
                                              : textoSerial(c.numero, fabrica.ajustes.origem, t);
                break;
            }
            }
            // Empty cells, cells with only a style, and empty strings are left out of the result.
            if (!texto.isEmpty())
                aba.celulas.insert(chave, texto);
        }
        conteudo->abas.append(std::move(aba));
    }
}

// Order of checks: the zip must open, an encrypted .ods is refused, then the format is detected,
// an .xlsx is prepared, orcus parses, and transcrever fills conteudo.
Leitura lerPacote(const QByteArray &bytes, Conteudo *conteudo)
{
    PacoteZip pacote(bytes);
    if (!pacote.valido())
        return {Falha::Danificada, pacote.erro()};

    // A password-protected .ods is still a zip, with its content enciphered
    // as its manifest tells.
    if (pacote.ler(QStringLiteral("META-INF/manifest.xml")).contains("encryption-data"))
        return {Falha::Protegida, {}};
    // Detection runs on the original bytes, before any rewriting.
    const auto *dados = reinterpret_cast<const unsigned char *>(bytes.constData());
    const size_t tamanho = size_t(bytes.size());
    const bool xlsx = orcus::orcus_xlsx::detect(dados, tamanho);
    if (!xlsx && !orcus::orcus_ods::detect(dados, tamanho))
        return {Falha::NaoPlanilha, {}};

    PacoteXlsx preparado;
    if (xlsx) {
        QString erro;
        if (!prepararXlsx(pacote, bytes, &preparado, &erro))
            return {Falha::Danificada, erro};
    } else {
        preparado.bytes = bytes;
    }
    // A reference into preparado, which lives until the end of the function.
    const QByteArray &legivel = preparado.bytes;

    Fabrica fabrica;
    if (xlsx) {
        orcus::orcus_xlsx filtro(&fabrica);
        filtro.read_stream(std::string_view(legivel.constData(), size_t(legivel.size())));
    } else {
        orcus::orcus_ods filtro(&fabrica);
        filtro.read_stream(std::string_view(legivel.constData(), size_t(legivel.size())));
    }
    // Set after parsing, so it replaces any origin orcus reported through set_origin_date.
    if (preparado.data1904)
        fabrica.ajustes.origem = QDate(1904, 1, 1);
    transcrever(fabrica, preparado.textosEmLinha, conteudo);
    return {};
}

} // namespace

Leitura lerOrcus(const QByteArray &bytes, Conteudo *conteudo)
{
    // liborcus reports a malformed package or part by throwing.
    try {
        // Any exception thrown while reading, including a bad cell address from Enderecos, ends as
        // Falha::Danificada.
        return lerPacote(bytes, conteudo);
    } catch (const std::bad_alloc &) {
        return {Falha::Danificada, QStringLiteral("memória insuficiente")};
    } catch (const std::exception &e) {
        return {Falha::Danificada, QString::fromUtf8(e.what())};
    } catch (...) {
        return {Falha::Danificada, {}};
    }
}

} // namespace office
