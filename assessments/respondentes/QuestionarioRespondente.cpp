/*
 * Writes the self-contained HTML questionnaire a respondent fills in a browser, and reads back the
 * text file that page saves. EscreverPaginaQuestionario assembles the page from fixed styles, the
 * logo block, read-only respondent fields, the questions as JavaScript literals made by
 * LiteralQuestionario, the optional chart library and the page script. The script saves lines such
 * as "Pergunta 0001: word" and "Observações Pergunta 0001: text", and LerArquivoQuestionario
 * parses exactly that layout, so the two sides must change together. A refused file comes back as
 * a LeituraQuestionario carrying the line and the reason, which mensagem formats.
 */
#include "QuestionarioRespondente.h"

#include "Caracteres.h"
#include "Cp1252.h"
#include "Pontuacao.h"
#include "TextoWeb.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QStringList &estilos()
{
    // Built once on first use; each entry becomes one line inside the page's style element.
    static const QStringList s{
        QStringLiteral(
            "body { font-family: Arial, sans-serif; background-color: #f4f4f4; color: #333; margin: 0; "
            "padding: 0; }"),
        QStringLiteral(
            ".container { max-width: 800px; margin: 50px auto; padding: 20px; background-color: #fff; "
            "border-radius: 10px; box-shadow: 0 0 10px rgba(0, 0, 0, 0.1); }"),
        QStringLiteral("h1, h2 { text-align: center; margin-bottom: 10px; }"),
        QStringLiteral("h1 { font-size: 18px; }"),
        QStringLiteral("h2 { font-size: 14px; margin-bottom: 10px; }"),
        QStringLiteral("h3 { font-size: 12px; }"),
        QStringLiteral(".input-group, .question { margin-bottom: 20px; }"),
        QStringLiteral(".input-group label, .question label { display: block; margin-bottom: 5px; }"),
        QStringLiteral(".input-group input, .question textarea { width: calc(100% - 22px); padding: 10px; "
                       "border: 1px solid #ccc; border-radius: 5px; }"),
        QStringLiteral(".options { display: flex; flex-wrap: wrap; }"),
        QStringLiteral(".options label { flex: 1 1 30%; margin-bottom: 10px; font-size: 0.9em; }"),
        QStringLiteral(
            "button { display: inline-block; padding: 10px 20px; margin: 10px 5px; background-color: "
            "#007BFF; color: #fff; border: none; border-radius: 5px; cursor: pointer; }"),
        QStringLiteral("button:hover { background-color: #0056b3; }"),
        QStringLiteral(".error { color: red; font-size: 0.9em; }"),
        QStringLiteral("#chartContainer { text-align: center; margin-top: 20px; }"),
        QStringLiteral(
            "#chartCanvas { display: inline-block; width: 500px; height: 500px; margin: 0 auto; }"),
        QStringLiteral(".privanto img { max-width: 50px; display: block; margin: 0 auto; }")};
    return s;
}

// The behaviour of the page: builds the questions, saves and loads the answer
// file, and draws the pie of the answers. Texts reach the page only through
// textContent and values, never as markup.
const char *const kScript = R"JS(function numeroPergunta(i) {
  return String(i).padStart(4, '0');
}
function coletarRespostas() {
  return questionsData.map(function (q, idx) {
    const i = idx + 1;
    let resposta = 'Sem resposta selecionada';
    document.querySelectorAll('input[name="q' + i + '"]').forEach(function (r) {
      if (r.checked) resposta = r.value;
    });
    const obs = document.querySelector('textarea[name="obs' + i + '"]');
    return { resposta: resposta, obs: obs ? obs.value : '' };
  });
}
function emailValido(texto) {
  return /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(texto.trim());
}
function salvarRespostas() {
  const email = document.getElementById('email');
  const erro = document.getElementById('emailError');
  if (!emailValido(email.value)) {
    erro.textContent = 'Por favor, insira um e-mail válido.';
    email.focus();
    return;
  }
  erro.textContent = '';
  let texto = 'Dados do Respondente:\n';
  texto += 'Nome: ' + document.getElementById('nome').value + '\n';
  texto += 'E-mail: ' + email.value + '\n';
  texto += 'Departamento: ' + document.getElementById('setor').value + '\n';
  texto += '\n';
  texto += 'Respostas do Questionário:\n';
  coletarRespostas().forEach(function (r, idx) {
    const n = numeroPergunta(idx + 1);
    texto += 'Pergunta ' + n + ': ' + r.resposta + '\n';
    texto += 'Observações Pergunta ' + n + ': ' + r.obs + '\n';
    texto += '\n';
  });
  const nomeArquivo = prompt('Por favor, insira o nome do arquivo:', 'nome_diagnostico');
  if (nomeArquivo === null) return;
  const blob = new Blob([texto], { type: 'text/plain' });
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = nomeArquivo + '.txt';
  document.body.appendChild(link);
  link.click();
  document.body.removeChild(link);
}
function textoEntre(linha) {
  const inicio = linha.indexOf(': ');
  if (inicio < 0) return '';
  const resto = linha.substring(inicio + 2);
  const fim = resto.indexOf(': ');
  return (fim < 0 ? resto : resto.substring(0, fim)).trim();
}
function numeroDaLinha(linha, prefixo) {
  return parseInt(linha.substring(prefixo.length), 10) - 1;
}
function carregarRespostas(texto) {
  const respostas = {};
  const observacoes = {};
  texto.split('\n').forEach(function (bruta) {
    const linha = bruta.replace(/\r$/, '');
    if (linha.startsWith('Nome: ')) document.getElementById('nome').value = linha.substring(6).trim();
    else if (linha.startsWith('E-mail: ')) document.getElementById('email').value = linha.substring(8).trim();
    else if (linha.startsWith('Departamento: ')) document.getElementById('setor').value = linha.substring(14).trim();
    else if (linha.startsWith('Pergunta ')) respostas[numeroDaLinha(linha, 'Pergunta ')] = textoEntre(linha);
    else if (linha.startsWith('Observações Pergunta '))
      observacoes[numeroDaLinha(linha, 'Observações Pergunta ')] = textoEntre(linha);
  });
  questionsData.forEach(function (q, idx) {
    const i = idx + 1;
    if (Object.prototype.hasOwnProperty.call(respostas, idx)) {
      document.querySelectorAll('input[name="q' + i + '"]').forEach(function (r) {
        r.checked = r.value === respostas[idx];
      });
    }
    const obs = document.querySelector('textarea[name="obs' + i + '"]');
    if (obs && Object.prototype.hasOwnProperty.call(observacoes, idx)) obs.value = observacoes[idx];
  });
}
let graficoRespostas = null;
function gerarResultado() {
  const campos = ['nome', 'email', 'setor'];
  for (const id of campos) {
    if (document.getElementById(id).value.trim() === '') {
      alert('Por favor, preencha todos os campos antes de gerar o gráfico.');
      return;
    }
  }
  const opcoes = questionsData.length ? questionsData[0].opcoes : [];
  const contagem = opcoes.map(function () { return 0; });
  coletarRespostas().forEach(function (r) {
    const k = opcoes.indexOf(r.resposta);
    if (k >= 0) contagem[k]++;
  });
  if (typeof Chart === 'undefined') return;
  if (!graficoRespostas) {
    graficoRespostas = new Chart(document.getElementById('chartCanvas'), {
      type: 'pie',
      data: { labels: opcoes, datasets: [{ data: contagem,
        backgroundColor: ['#FF6384', '#36A2EB', '#FFCE56', '#4BC0C0', '#9966FF', '#FF9F40'] }] },
      options: { responsive: true, plugins: { legend: { position: 'left' } } }
    });
  } else {
    graficoRespostas.data.datasets[0].data = contagem;
    graficoRespostas.update();
  }
}
function paragrafo(texto, italico) {
  const p = document.createElement('p');
  p.style.fontSize = '12px';
  if (italico) p.style.fontStyle = 'italic';
  p.textContent = texto;
  return p;
}
document.addEventListener('DOMContentLoaded', function () {
  const container = document.getElementById('questions-container');
  questionsData.forEach(function (q, idx) {
    const i = idx + 1;
    const bloco = document.createElement('div');
    bloco.className = 'question';
    bloco.appendChild(paragrafo(q.grupo, false));
    bloco.appendChild(paragrafo(i + ') ' + q.pergunta, false));
    bloco.appendChild(paragrafo('Explicação: ' + q.explicacao, true));
    const obs = document.createElement('textarea');
    obs.name = 'obs' + i;
    obs.rows = 3;
    obs.placeholder = 'Observações';
    bloco.appendChild(obs);
    const opcoes = document.createElement('div');
    opcoes.className = 'options';
    opcoes.style.fontSize = '12px';
    q.opcoes.forEach(function (o) {
      const rotulo = document.createElement('label');
      const radio = document.createElement('input');
      radio.type = 'radio';
      radio.name = 'q' + i;
      radio.value = o;
      rotulo.appendChild(radio);
      rotulo.appendChild(document.createTextNode(o));
      opcoes.appendChild(rotulo);
    });
    bloco.appendChild(opcoes);
    container.appendChild(bloco);
  });
  document.getElementById('saveBtn').addEventListener('click', salvarRespostas);
  document.getElementById('loadBtn').addEventListener('click', function () {
    document.getElementById('fileInput').click();
  });
  document.getElementById('fileInput').addEventListener('change', function (e) {
    const arquivo = e.target.files[0];
    if (!arquivo) return;
    const leitor = new FileReader();
    leitor.onload = function () { carregarRespostas(String(leitor.result)); };
    leitor.readAsText(arquivo);
  });
  document.getElementById('generateChartBtn').addEventListener('click', gerarResultado);
});)JS";

QStringList blocoLogo(const DadosQuestionario &d)
{
    // An empty logo still yields the container element, so the page layout keeps the same
    // structure.
    if (d.logo.isEmpty())
        return {QStringLiteral("<div class=\"privanto\"></div>")};
    const QString img = QStringLiteral("<img src=\"data:image/png;base64,") +
                        QString::fromLatin1(d.logo.toBase64()) +
                        QStringLiteral("\" alt=\"Ícone do PRIVANTO\">");
    const QString link = d.linkLogo.trimmed();
    // Only an http or https address becomes a link; any other text, including an empty one, leaves
    // the image unlinked. The address is HTML-escaped before it goes into the href attribute.
    const bool seguro =
        link.startsWith(QStringLiteral("https://")) || link.startsWith(QStringLiteral("http://"));
    if (!seguro)
        return {QStringLiteral("<div class=\"privanto\">"), img, QStringLiteral("</div>")};
    return {QStringLiteral("<div class=\"privanto\">"),
            QStringLiteral("<a href=\"") + TextoWeb::html(link) + QStringLiteral("\" target=\"_blank\">"),
            img, QStringLiteral("</a>"), QStringLiteral("</div>")};
}

// Returns the group's opening div, its label and its input, but not the closing div. Each caller
// appends that itself, and the e-mail group puts its error span in before it.
QStringList grupoEntrada(const QString &id, const QString &rotulo, const QString &tipo, const QString &valor)
{
    // All three arguments are substituted in one pass, and both %2 marks take the id. The value is
    // escaped and prefixed with a blank, and the field is readonly, so the page shows what the
    // database holds.
    return {QStringLiteral("<div class=\"input-group\">"),
            QStringLiteral("<label for=\"%1\">%2</label>").arg(id, rotulo),
            QStringLiteral("<input type=\"%1\" id=\"%2\" name=\"%2\" value=\"%3\" readonly>")
                .arg(tipo, id, TextoWeb::html(QStringLiteral(" ") + valor))};
}

} // namespace

// Quotes of both kinds become blanks and trailing whitespace is removed before the text is wrapped
// in single quotes. For example, "Política 'X' " becomes "Política  X", which TextoWeb::js then
// processes inside the quotes.
QString LiteralQuestionario(const QString &texto)
{
    QString t = texto;
    t.replace(QLatin1Char('\''), QLatin1Char(' ')).replace(QLatin1Char('"'), QLatin1Char(' '));
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return QLatin1Char('\'') + TextoWeb::js(t) + QLatin1Char('\'');
}

// The output is UTF-8 with a byte order mark and CR LF line ends throughout. The chart library,
// when present, sits in its own script element before the page script, so the global Chart exists
// by the time the button handler checks for it.
QByteArray EscreverPaginaQuestionario(const DadosQuestionario &d)
{
    QStringList l;
    l << QStringLiteral("<!DOCTYPE html>") << QStringLiteral("<html lang=\"pt-BR\">")
      << QStringLiteral("<head>") << QStringLiteral("<meta charset=\"UTF-8\">")
      << QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">")
      << QStringLiteral("<title>Questionário Dinâmico</title>") << QStringLiteral("<style>");
    l << estilos();
    l << QStringLiteral("</style>") << QStringLiteral("</head>") << QStringLiteral("<body>")
      << QStringLiteral("<div class=\"container\">");
    l << blocoLogo(d);
    l << QStringLiteral("<h1>DIAGNÓSTICO PARA AVALIAÇÃO DE MATURIDADE</h1>")
      << QStringLiteral("<h2>") + TextoWeb::html(d.agente) + QStringLiteral("</h2>")
      << QStringLiteral("<h2>") + TextoWeb::html(d.titulo) + QStringLiteral("</h2>")
      << QStringLiteral("<h2>Responder até: ") + d.prazo.toString(QStringLiteral("dd/MM/yyyy")) +
             QStringLiteral("</h2>")
      << QStringLiteral("<h2>Total de Controles: ") + QString::number(d.itens.size()) +
             QStringLiteral("</h2>")
      << QStringLiteral("<h2>****</h2>") << QStringLiteral("<form id=\"questionnaire\">");
    // The three fields carry the ids nome, email and setor, which the script reads when saving and
    // checks before drawing the chart.
    l << grupoEntrada(QStringLiteral("nome"), QStringLiteral("NOME DO RESPONDENTE"), QStringLiteral("text"),
                      d.nome)
      << QStringLiteral("</div>");
    l << grupoEntrada(QStringLiteral("email"), QStringLiteral("E-MAIL DO RESPONDENTE"),
                      QStringLiteral("email"), d.email)
      << QStringLiteral("<span class=\"error\" id=\"emailError\"></span>") << QStringLiteral("</div>");
    l << grupoEntrada(QStringLiteral("setor"), QStringLiteral("ÁREA OU SETOR"), QStringLiteral("text"),
                      d.setor)
      << QStringLiteral("</div>");
    // The question blocks are created by the script on DOMContentLoaded inside
    // questions-container, and the buttons are wired by id there. Renaming any of these ids breaks
    // the page script.
    l << QStringLiteral("<div id=\"questions-container\"></div>")
      << QStringLiteral("<button type=\"button\" id=\"saveBtn\">Salvar Respostas</button>")
      << QStringLiteral("<button type=\"button\" id=\"loadBtn\">Carregar Respostas</button>")
      << QStringLiteral("<input type=\"file\" id=\"fileInput\" accept=\".txt\" style=\"display: none;\">")
      << QStringLiteral("<button type=\"button\" id=\"generateChartBtn\">Gerar Resultado</button>")
      << QStringLiteral("<div id=\"chartContainer\">")
      << QStringLiteral("<canvas id=\"chartCanvas\"></canvas>") << QStringLiteral("</div>");
    l << blocoLogo(d);
    l << QStringLiteral("</form>") << QStringLiteral("</div>");
    // The library goes in as it is; one that could close its own element is left out.
    const bool comGrafico =
        !d.grafico.isEmpty() && !d.grafico.contains("</script") && !d.grafico.contains("</SCRIPT");
    QStringList script;
    script << QStringLiteral("<script>") << QStringLiteral("const questionsData = [");
    // Every question gets the same six options. A saved file carries the chosen word, which
    // LerArquivoQuestionario passes to Pontuacao::nivelDaPalavra to get the level.
    const QString opcoes =
        QStringLiteral("opcoes: ['NÃO IMPLEMENTADO', 'INFORMAL', 'DEFINIDO', 'MENSURÁVEL', 'OTIMIZADO', "
                       "'NÃO SE APLICA']");
    for (qsizetype i = 0; i < d.itens.size(); ++i) {
        const ItemQuestionario &it = d.itens.at(i);
        // Every item but the last closes with "},", so the array literal has no trailing comma;
        // with two items the closings are "}," and then "}".
        script << QStringLiteral("{ grupo: ") + LiteralQuestionario(it.grupo) + QLatin1Char(',')
               << QStringLiteral("pergunta: ") + LiteralQuestionario(it.pergunta) + QLatin1Char(',')
               << QStringLiteral("explicacao: ") + LiteralQuestionario(it.explicacao) + QLatin1Char(',')
               << opcoes << (i + 1 < d.itens.size() ? QStringLiteral("},") : QStringLiteral("}"));
    }
    script << QStringLiteral("];");
    // The script is split on LF and rejoined with CR LF below, so the whole file has uniform line
    // ends.
    script << QString::fromUtf8(kScript).split(QLatin1Char('\n'));
    script << QStringLiteral("</script>") << QStringLiteral("</body>") << QStringLiteral("</html>");

    // The UTF-8 byte order mark comes first, ahead of the doctype.
    QByteArray out("\xEF\xBB\xBF");
    out += l.join(QStringLiteral("\r\n")).toUtf8();
    out += "\r\n";
    if (comGrafico) {
        out += "<script>\r\n";
        // The library bytes are appended exactly as given, without re-encoding.
        out += d.grafico;
        // A line end is added only when the library lacks one, so the closing tag always starts on
        // its own line.
        if (!d.grafico.endsWith('\n'))
            out += "\r\n";
        out += "</script>\r\n";
    }
    out += script.join(QStringLiteral("\r\n")).toUtf8();
    out += "\r\n";
    return out;
}

QString LeituraQuestionario::mensagem() const
{
    return QStringLiteral("linha ") + QString::number(linha) + QStringLiteral(": ") + falha;
}

namespace {

LeituraQuestionario recusaArquivo(int linha, const QString &falha)
{
    LeituraQuestionario r;
    r.linha = linha;
    r.falha = falha;
    return r;
}

// The file's lines: CR LF, LF and CR each end one; a last line without an end
// counts, the empty piece after a final end does not.
QStringList linhasDoArquivo(const QString &texto)
{
    QStringList out;
    QString atual;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            out << atual;
            atual.clear();
            // A CR directly followed by LF counts as a single end, so "a\r\nb\n" gives ["a","b"]
            // while "a\n\nb" gives ["a","","b"], keeping the blank line between them.
            if (c == QLatin1Char('\r') && i + 1 < texto.size() && texto.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            atual += c;
        }
    }
    // An empty piece after the final end is dropped, but blank lines inside the text are kept,
    // which the observation reader relies on.
    if (!atual.isEmpty())
        out << atual;
    return out;
}

// The observation without the line ends that close it (the blank line the
// page writes after each answer among them): an empty one stays empty.
QString semQuebrasNoFim(QString obs)
{
    while (obs.endsWith(QLatin1Char('\r')) || obs.endsWith(QLatin1Char('\n')))
        obs.chop(1);
    return obs;
}

} // namespace

LeituraQuestionario LerArquivoQuestionario(const QByteArray &bytes, const QString &email, int itens)
{
    if (bytes.size() > TAMANHO_MAXIMO_RESPOSTA)
        return recusaArquivo(1, QStringLiteral("o arquivo é grande demais para um questionário"));
    // A decoding fault carries its own line number, which is passed on unchanged.
    const Cp1252::ImportedText texto = Cp1252::decodeImported(bytes);
    if (!texto.ok())
        return recusaArquivo(texto.line, texto.fault);
    const QStringList l = linhasDoArquivo(texto.text);

    // The number must have exactly four digits. Capture 1 is that number and capture 2 the answer
    // word.
    static const QRegularExpression pergunta(QStringLiteral("^Pergunta (\\d{4}): (.*)$"));
    // What a question line was meant to be: the word, blanks, a number, a colon.
    static const QRegularExpression tentativa(QStringLiteral("^Pergunta\\s*\\d+\\s*:"));
    static const QString kObs = QStringLiteral("Observações");
    static const QString kObsLinha = QStringLiteral("Observações Pergunta ");
    static const QString kDados = QStringLiteral("Dados do Respondente");
    static const QString kEmail = QStringLiteral("E-mail: ");

    LeituraQuestionario r;
    bool emailVisto = false;
    // The question line at i, or its fault.
    const auto lerPergunta = [&](qsizetype i, RespostaQuestionario &out) -> QString {
        const QRegularExpressionMatch m = pergunta.match(l.at(i));
        if (!m.hasMatch())
            return QStringLiteral("linha de pergunta fora do formato \"Pergunta 0001: resposta\"");
        const QString palavra = m.captured(2).trimmed();
        const std::optional<int> nivel = Pontuacao::nivelDaPalavra(palavra);
        if (!nivel)
            return QStringLiteral("resposta desconhecida \"") + Caracteres::cortar(palavra, 60) +
                   QLatin1Char('"');
        out.nivel = *nivel;
        return {};
    };
    // Lines are visited in order, and the first fault ends the whole read, so no partial result is
    // ever returned.
    for (qsizetype i = 0; i < l.size(); ++i) {
        const QString &linha = l.at(i);
        if (linha.startsWith(kEmail)) {
            // The address is compared trimmed and ignoring case. A second "E-mail: " line is
            // refused even when it matches, because only one respondent may be in the file.
            if (emailVisto ||
                linha.mid(kEmail.size()).trimmed().compare(email.trimmed(), Qt::CaseInsensitive) != 0)
                return recusaArquivo(int(i + 1), QStringLiteral("o arquivo não é deste respondente"));
            emailVisto = true;
            continue;
        }
        // The Nome, Departamento and header lines, blank lines, and "Observações" lines not
        // directly after a question are skipped here.
        if (!linha.startsWith(QStringLiteral("Pergunta")))
            continue;
        // Answers before the e-mail line are refused, so every accepted answer has been tied to
        // this respondent.
        if (!emailVisto)
            return recusaArquivo(int(i + 1),
                                 QStringLiteral("falta o e-mail do respondente antes das respostas"));
        RespostaQuestionario resp;
        if (const QString f = lerPergunta(i, resp); !f.isEmpty())
            return recusaArquivo(int(i + 1), f);
        // The count is checked after parsing, so a badly formed extra line reports its format
        // fault rather than the excess.
        if (r.respostas.size() >= itens)
            return recusaArquivo(
                int(i + 1),
                QStringLiteral("há mais respostas que os %1 controles do questionário").arg(itens));
        // Answers are numbered by their order in the file, not by the four digits in the line, so
        // "Pergunta 0005" as the first question line fills item 0.
        resp.item = int(r.respostas.size());
        // The observation is taken only from the line right after its question line.
        if (i + 1 < l.size() && l.at(i + 1).startsWith(kObs)) {
            const qsizetype linhaObs = i + 1;
            const QString &primeira = l.at(++i);
            // The text after the first ": " is kept. Otherwise a fixed count of leading characters
            // is dropped.
            QString obs = primeira.startsWith(kObsLinha) && primeira.indexOf(QStringLiteral(": ")) >= 0
                              ? primeira.mid(primeira.indexOf(QStringLiteral(": ")) + 2)
                              : primeira.mid(27);
            // The lines that follow belong to the observation up to the next
            // question line; a line beginning "Pergunta" that is not one stays in it.
            while (i + 1 < l.size() && !l.at(i + 1).startsWith(kDados) &&
                   !(l.at(i + 1).startsWith(QStringLiteral("Pergunta")) &&
                     (pergunta.match(l.at(i + 1)).hasMatch() || tentativa.match(l.at(i + 1)).hasMatch()))) {
                // Continuation lines are rejoined with CR LF, so an observation spanning lines in
                // the file keeps its breaks.
                obs += QStringLiteral("\r\n") + l.at(++i);
            }
            // This first pass trims the blank separator lines so they do not count toward the size
            // limit.
            obs = semQuebrasNoFim(obs);
            if (Caracteres::contar(obs) > TAMANHO_OBSERVACAO)
                r.cortadas << QStringLiteral("linha %1: a observação da pergunta %2 passa de %3 caracteres e "
                                             "foi gravada cortada")
                                  .arg(linhaObs + 1)
                                  .arg(pergunta.match(l.at(linhaObs - 1)).captured(1))
                                  .arg(TAMANHO_OBSERVACAO);
            // Trimmed again after cutting, because the cut can end right after a line break.
            resp.observacao = semQuebrasNoFim(Caracteres::cortar(obs, TAMANHO_OBSERVACAO));
        }
        r.respostas << resp;
    }
    // A file with an e-mail but no answers is refused, reported against its last line.
    if (r.respostas.isEmpty())
        return recusaArquivo(int(l.size()), QStringLiteral("o arquivo não traz nenhuma resposta"));
    return r;
}
