/*
 * Builds the answer form of one request as a list of page lines: fixed style rules, then a script
 * whose variables hold the request's values as quoted script strings, then the body with caption
 * and value pairs, two answer options and an opinion box. The lines are joined with CR LF and
 * encoded to Windows-1252. In the page, gerarRetorno checks that an answer and an opinion were
 * given before enviarEmail builds the subject and body and hands a mailto address to
 * abrirEndereco. NomeFormularioResposta gives the file name that goes with the page.
 */
#include "FormularioResposta.h"

#include "AppPaths.h"
#include "Cp1252.h"
#include "TextoWeb.h"

#include <QStringList>

namespace {

// Puts the script-escaped text between single quotes, so that each call yields one complete string
// literal that can stand right after "=" or "+" in the generated script; the escaping inside the
// quotes is left to TextoWeb::js.
QString literalFormulario(const QString &texto)
{
    return QLatin1Char('\'') + TextoWeb::js(texto) + QLatin1Char('\'');
}

// One CSS rule per line; the .error-message and .radio-option classes are the ones
// EscreverFormularioResposta gives to the error paragraph and to the two answer options.
QStringList estiloFormulario()
{
    return {
        QStringLiteral("body { font-family: Roboto, sans-serif; background-color: #FFFAFA; }"),
        QStringLiteral("form { max-width: 800px; margin: 0 auto; padding: 20px; border: 1px solid #ccc; "
                       "border-radius: 5px; background-color: #FFFFFF; }"),
        QStringLiteral("h1 { text-align: center; font-size: 16px; background-color: #F0F8FF; }"),
        QStringLiteral("label { display: block; color: #A9A9A9; margin-bottom: 5px; }"),
        QStringLiteral(
            "input[type=\"text\"], textarea, select { width: 100%; padding: 8px; border: 1px solid "
            "#ccc; border-radius: 3px; margin-bottom: 10px; box-sizing: border-box; }"),
        QStringLiteral("textarea { height: 100px; }"),
        QStringLiteral("button { background-color: #4CAF50; color: white; padding: 10px 20px; border: none; "
                       "border-radius: 3px; cursor: pointer; }"),
        QStringLiteral("button:hover { background-color: #45a049; }"),
        QStringLiteral(".error-message { color: #FF0000; font-size: 14px; margin-top: 5px; }"),
        QStringLiteral(".radio-option { display: inline-block; margin-right: 10px; }"),
        QStringLiteral("header { text-align: center; margin-bottom: 10px; }"),
        QStringLiteral("footer { text-align: right; font-size: 10px; margin-top: 10px; }"),
        QStringLiteral("img { max-width: 100%; height: auto; }"),
        QStringLiteral(".privacy-links { font-size: 10px; }"),
    };
}

// The request's values become page variables once, and enviarEmail reads them when the button is
// pressed. codigo starts at 0 and gerarRetorno sets it to 1. emaildpo stays empty until
// gerarRetorno assigns it, so the recipient is only filled in along that path. `data` arrives
// already formatted as dd/MM/yyyy, or empty.
QStringList scriptFormulario(const DadosFormulario &d, const QString &data)
{
    // First name and surname joined by one space, the same value the page shows under "Titular";
    // an empty surname leaves a trailing space.
    const QString nome = d.nome + QLatin1Char(' ') + d.sobrenome;
    // gerarRetorno stops at the first empty field and writes its message into the error-message
    // paragraph. resposta is read from the disabled text input, which only atualizarResposta
    // fills, so it stays empty until one of the radio options has been clicked. Only when both
    // fields are filled is the message cleared and enviarEmail called.
    return {
        QStringLiteral("var codigo = 0;"),
        QStringLiteral("var responsavel = ") + literalFormulario(d.responsavel) + QLatin1Char(';'),
        QStringLiteral("var emaildpo = '';"),
        QStringLiteral("var nome = ") + literalFormulario(nome) + QLatin1Char(';'),
        QStringLiteral("var email = ") + literalFormulario(d.email) + QLatin1Char(';'),
        QStringLiteral("var solicitacao = ") + literalFormulario(d.direito) + QLatin1Char(';'),
        QStringLiteral("var titular = ") + literalFormulario(d.categoria) + QLatin1Char(';'),
        QStringLiteral("var obstitular = ") + literalFormulario(d.observacoes) + QLatin1Char(';'),
        QStringLiteral("var resposta = '';"),
        QStringLiteral("var observacao = '';"),
        QStringLiteral("var opcao = '';"),
        QStringLiteral("function abrirEndereco(endereco) {"),
        QStringLiteral("  window.location.href = endereco;"),
        QStringLiteral("}"),
        QStringLiteral("function gerarRetorno() {"),
        QStringLiteral("  codigo = 1;"),
        QStringLiteral("  emaildpo = ") + literalFormulario(d.emailDpo) + QLatin1Char(';'),
        QStringLiteral("  resposta = document.getElementById('resposta').value;"),
        QStringLiteral("  observacao = document.getElementById('observacao').value;"),
        QStringLiteral("  var erro = document.getElementById('error-message');"),
        QStringLiteral("  if (resposta == '') {"),
        QStringLiteral("    erro.textContent = 'Selecione uma resposta para o atendimento ao titular.';"),
        QStringLiteral("    return;"),
        QStringLiteral("  }"),
        QStringLiteral("  if (observacao == '') {"),
        QStringLiteral("    erro.textContent = 'Elabore um parecer para a Resposta ao titular do dado.';"),
        QStringLiteral("    return;"),
        QStringLiteral("  }"),
        QStringLiteral("  erro.textContent = '';"),
        QStringLiteral("  enviarEmail(codigo);"),
        QStringLiteral("}"),
        QStringLiteral("function enviarEmail(codigo) {"),
        QStringLiteral("  var assunto = 'Resposta ao Titular do Dado - Protocolo da Solicitação : ' + ") +
            literalFormulario(d.protocolo) + QLatin1Char(';'),
        QStringLiteral("  var corpo = ['Sr.(a)  ' + responsavel,"),
        QStringLiteral("    'Encaminho parecer sobre a requisição do titular identificado abaixo: ',"),
        QStringLiteral("    'Dados do formulário:',"),
        QStringLiteral("    'Titular:  ' + nome,"),
        QStringLiteral("    'E-mail:  ' + email,"),
        QStringLiteral("    'Categoria:  ' + titular,"),
        QStringLiteral("    'Solicitação:  ' + solicitacao,"),
        QStringLiteral("    'Data da Solicitação:  ' + ") + literalFormulario(data) + QLatin1Char(','),
        QStringLiteral("    'Observação do Titular:  ' + obstitular,"),
        QStringLiteral("    'Resposta: ' + resposta,"),
        QStringLiteral("    'Parecer do Responsável pela Resposta: ',"),
        QStringLiteral("    observacao,"),
        QStringLiteral("    '',"),
        QStringLiteral("    'Documentos adicionais anexo ao email. ',"),
        QStringLiteral("    '',"),
        QStringLiteral("    'Uma cultura PRIVANTO (R)'].join('\\n');"),
        QStringLiteral("  abrirEndereco('mailto:' + emaildpo + '?subject=' + encodeURIComponent(assunto) +"),
        QStringLiteral("    '&body=' + encodeURIComponent(corpo));"),
        QStringLiteral("}"),
        QStringLiteral("function atualizarResposta(elemento) {"),
        QStringLiteral("  document.getElementById('resposta').value = elemento.value;"),
        QStringLiteral("}"),
    };
}

// A caption and its value below it; the value's line breaks as <br>, so that
// every line of the file ends in CR LF.
QStringList parFormulario(const QString &rotulo, const QString &valor)
{
    // The value is escaped for page text first, so the <br> tags added afterwards remain markup.
    // Then CR LF is reduced to LF before lone CRs are turned into LF; in the other order "a\r\nb"
    // would give "a<br><br>b" instead of "a<br>b".
    QString texto = TextoWeb::html(valor);
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    texto.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return {QStringLiteral("<label>") + rotulo + QStringLiteral("</label>"),
            QStringLiteral("<label style=\"color: #363636;\">") + texto + QStringLiteral("</label>")};
}

} // namespace

QByteArray EscreverFormularioResposta(const DadosFormulario &d)
{
    using TextoWeb::html;
    // A null or invalid request date gives an empty string; the same string goes into the script's
    // mail body and the page's "Data da Solicitação" pair, so both always agree.
    const QString data = d.pedido.isValid() ? d.pedido.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    // The page is collected as separate lines because the join at the end puts CR LF between every
    // pair of them.
    QStringList l{QStringLiteral("<!DOCTYPE html>"), QStringLiteral("<html>"), QStringLiteral("<head>"),
                  QStringLiteral("<title>Gestor das Solicitações dos Titulares</title>"),
                  QStringLiteral("<style>")};
    l << estiloFormulario() << QStringLiteral("</style>") << QStringLiteral("<script>");
    l << scriptFormulario(d, data) << QStringLiteral("</script>") << QStringLiteral("</head>");
    l << QStringLiteral("<body>") << QStringLiteral("<form id=\"formulario\">");
    // The controller and responsible names are escaped for page text here, while scriptFormulario
    // escapes the responsible a second time for its script string, so each copy fits the place
    // where it stands.
    l << QStringLiteral("<h1><span style=\"color: #363636;\">") + html(d.controlador) +
             QStringLiteral("</span><br><br><span style=\"color: #A9A9A9;\">GESTOR DAS REQUISIÇÕES DOS "
                            "TITULARES - DSAR </span><br><br><span style=\"color: #4682B4;\">RESPONSÁVEL: ") +
             html(d.responsavel) + QStringLiteral("</span></h1>");
    l << QStringLiteral("<h1 style=\"color: #FF0000;\">PROTOCOLO: ") + html(d.protocolo) +
             QStringLiteral("</h1>");
    l << parFormulario(QStringLiteral("Titular"), d.nome + QLatin1Char(' ') + d.sobrenome)
      << parFormulario(QStringLiteral("E-mail do Titular"), d.email)
      << parFormulario(QStringLiteral("Categoria do Titular"), d.categoria)
      << parFormulario(QStringLiteral("Solicitação:"), d.direito)
      << parFormulario(QStringLiteral("Data da Solicitação:"), data)
      << parFormulario(QStringLiteral("Observação do Titular:"), d.observacoes);
    // Both radios have the name "opcao", so only one can be chosen. A click copies its value into
    // the disabled "resposta" input, which the user cannot type into, and gerarRetorno reads that
    // input. The button is type="button", so pressing it runs gerarRetorno without submitting the
    // form.
    l << QStringLiteral("<label>Resposta à Solicitação</label>")
      << QStringLiteral("<div class=\"radio-option\"><input type=\"radio\" id=\"opcao1\" name=\"opcao\" "
                        "value=\"SOLICITAÇÃO ATENDIDA\" onclick=\"atualizarResposta(this)\">"
                        "<label for=\"opcao1\">Atendido</label></div>")
      << QStringLiteral("<div class=\"radio-option\"><input type=\"radio\" id=\"opcao2\" name=\"opcao\" "
                        "value=\"SOLICITAÇÃO NÃO ATENDIDA\" onclick=\"atualizarResposta(this)\">"
                        "<label for=\"opcao2\">Não atendido</label></div>")
      << QStringLiteral("<input type=\"text\" id=\"resposta\" name=\"resposta\" value=\"\" disabled>")
      << QStringLiteral("<label for=\"observacao\">Parecer do responsavel:</label>")
      << QStringLiteral("<textarea id=\"observacao\" name=\"observacao\" required></textarea>")
      << QStringLiteral("<button type=\"button\" onclick=\"gerarRetorno()\">Enviar ao Encarregado de Dados "
                        "(DPO)</button>")
      << QStringLiteral("<p class=\"error-message\" id=\"error-message\"></p>");
    l << QStringLiteral("</form>") << QStringLiteral("</body>") << QStringLiteral("</html>");
    // The final CR LF added after the join makes the last line end the same way as the others. For
    // example, three lines give "a\r\nb\r\nc\r\n".
    return Cp1252::encode(l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QString NomeFormularioResposta(const QString &responsavel, const QString &protocolo)
{
    // Each piece is made safe on its own and only the underscore separates them; nothing separates
    // the prefix from the name. If the pieces are left unchanged, responsible "Ana" and protocol
    // "123" give "PRIVANTO_DSARAna_123.html".
    return QStringLiteral("PRIVANTO_DSAR") + AppPaths::nomeArquivoSeguro(responsavel) + QLatin1Char('_') +
           AppPaths::nomeArquivoSeguro(protocolo) + QStringLiteral(".html");
}
