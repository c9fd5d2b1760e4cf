// The terms-of-use text shown by TfrmTermoUso.

#include "uTermoUso.h"

namespace {

// A raw string literal with the delimiter TERMO, so the quotation marks and parentheses inside
// need no escaping and only the sequence )TERMO" ends it. The text begins right after the opening
// parenthesis, and a line break comes before the closing delimiter, so the array ends with a
// newline. Numbered section headings, paragraphs and lettered item lists are separated by blank
// lines, while the lettered items of one list sit on consecutive lines. Inside the unnamed
// namespace, the array is visible only in this file and is reached through TextoTermoUso().
const char kTermoUso[] =
    R"TERMO(Este Termo de Uso regula a utilização do sistema PRIVANTO, ferramenta destinada a apoiar consultores, encarregados pelo tratamento de dados pessoais (DPO) e organizações na implementação e na gestão de programas de adequação à Lei Geral de Proteção de Dados Pessoais (LGPD - Lei nº 13.709/2018). Ao utilizar o sistema, o usuário declara ter lido e compreendido as condições a seguir.

1. DEFINIÇÕES

Para os fins deste Termo, aplicam-se as definições do art. 5º da LGPD, em especial as de dado pessoal, dado pessoal sensível, titular, controlador, operador, encarregado, tratamento, consentimento e Autoridade Nacional de Proteção de Dados (ANPD). "Organização" é a pessoa jurídica ou física que contratou a licença de uso do sistema; "usuário" é a pessoa por ela autorizada a acessá-lo.

2. DADOS COLETADOS NO CADASTRO

Para o cadastro e o acesso ao sistema são tratados os seguintes dados:
a) do usuário: nome, endereço de e-mail utilizado como login, senha (armazenada somente na forma de resumo criptográfico irreversível), nível de acesso, permissões por módulo e agentes de tratamento aos quais tem acesso;
b) da organização: razão social ou nome, CNPJ ou CPF, dados de contato e dados técnicos da sua base de dados;
c) de uso: data e hora de entrada e saída, ações realizadas nas telas (registro de auditoria) e a situação da conexão do usuário;
d) de suporte: as mensagens e os dados informados pelo usuário nas solicitações de suporte.

Os dados pessoais que a organização registra no sistema no exercício do seu programa de adequação (inventário de atividades de tratamento, titulares, solicitações de titulares, fornecedores, documentos e demais registros) pertencem à organização, que atua como controladora desses dados. Em relação a eles, o PRIVANTO atua apenas como ferramenta, seguindo as instruções da organização.

3. FINALIDADES DO TRATAMENTO

Os dados do cadastro e de uso são tratados para:
a) identificar e autenticar o usuário e controlar seu acesso conforme o nível e as permissões concedidos;
b) prestar o serviço contratado, inclusive a conexão com a base de dados da organização;
c) manter o registro de auditoria das ações realizadas, para a segurança e a responsabilização;
d) atender às solicitações de suporte, recuperar o acesso em caso de esquecimento de senha e comunicar atualizações do sistema;
e) cumprir obrigações legais ou regulatórias e exercer direitos em processos judiciais, administrativos ou arbitrais.

Os dados não são utilizados para finalidades incompatíveis com as informadas neste Termo nem comercializados.

4. COMPARTILHAMENTO DE DADOS

Os dados poderão ser compartilhados somente:
a) com os prestadores de serviço de hospedagem das bases de dados e de envio de mensagens eletrônicas, na medida necessária à prestação do serviço e sob obrigações de confidencialidade e segurança;
b) com o serviço de inteligência artificial configurado pela organização, apenas quanto aos textos que o usuário decidir enviar ao assistente do sistema; recomenda-se não incluir nesses textos dados pessoais desnecessários;
c) com autoridades públicas, quando houver obrigação legal, ordem judicial ou requisição de autoridade competente.

Eventual transferência internacional de dados observará as hipóteses do art. 33 da LGPD.

5. MEDIDAS DE SEGURANÇA

São adotadas medidas técnicas e administrativas aptas a proteger os dados pessoais de acessos não autorizados e de situações acidentais ou ilícitas de destruição, perda, alteração, comunicação ou difusão, entre elas:
a) senhas armazenadas somente na forma de resumo criptográfico e credenciais de serviços guardadas de forma cifrada;
b) comunicação com servidores de banco de dados, de e-mail e de serviços externos por conexões protegidas e com verificação de certificados;
c) controle de acesso por níveis de usuário, por módulo e por agente de tratamento;
d) registro de auditoria das entradas, saídas e ações relevantes;
e) confirmação adicional (CAPTCHA) antes de exclusões e de outras operações sensíveis;
f) rotinas de cópia de segurança das bases de dados.

O usuário é responsável por manter sua senha em sigilo, por não compartilhar seu acesso e por comunicar imediatamente qualquer uso indevido de que tenha conhecimento. Incidentes de segurança que possam acarretar risco ou dano relevante aos titulares serão comunicados à organização, aos titulares e à ANPD, nos termos do art. 48 da LGPD.

6. DIREITOS DO TITULAR

Nos termos do art. 18 da LGPD, o titular tem direito a obter, mediante requisição:
a) a confirmação da existência de tratamento;
b) o acesso aos seus dados;
c) a correção de dados incompletos, inexatos ou desatualizados;
d) a anonimização, o bloqueio ou a eliminação de dados desnecessários, excessivos ou tratados em desconformidade com a lei;
e) a portabilidade dos dados a outro fornecedor de serviço ou produto;
f) a eliminação dos dados tratados com o seu consentimento, ressalvadas as hipóteses de guarda previstas no art. 16 da LGPD;
g) a informação das entidades públicas e privadas com as quais os dados foram compartilhados;
h) a informação sobre a possibilidade de não fornecer consentimento e sobre as consequências da negativa;
i) a revogação do consentimento.

O titular pode ainda solicitar a revisão de decisões tomadas unicamente com base em tratamento automatizado e peticionar à ANPD. As requisições serão respondidas nos prazos previstos na legislação.

7. CONSENTIMENTO E SUA REVOGAÇÃO

O tratamento dos dados do cadastro se fundamenta, conforme o caso, na execução do contrato de licença, no cumprimento de obrigação legal, no legítimo interesse e no consentimento do usuário. Quando o tratamento depender de consentimento, este poderá ser revogado a qualquer tempo, de forma gratuita e facilitada, pelos canais de contato indicados neste Termo. A revogação não afeta a licitude dos tratamentos realizados anteriormente e pode impedir o uso das funcionalidades que dela dependam, inclusive o próprio acesso ao sistema.

8. ALTERAÇÕES DESTE TERMO

Este Termo poderá ser alterado a qualquer tempo, em razão de mudanças legais, regulatórias ou do próprio sistema. A versão vigente estará sempre disponível no botão "Termo de Uso" do sistema. Alterações relevantes serão informadas aos usuários, e a continuidade do uso após a comunicação indica a concordância com a nova versão.

9. CANAIS DE CONTATO

Dúvidas, solicitações e o exercício dos direitos previstos neste Termo podem ser encaminhados:
a) pela opção de solicitação de suporte disponível no próprio sistema;
b) pelo encarregado pelo tratamento de dados pessoais (DPO) da organização à qual o usuário está vinculado, quanto aos dados registrados por ela;
c) pelo endereço eletrônico de contato indicado no contrato de licença de uso.

10. ACEITAÇÃO

Ao acessar e utilizar o sistema PRIVANTO, o usuário declara que leu, compreendeu e aceita integralmente este Termo de Uso. Caso não concorde com qualquer de suas condições, o usuário deverá abster-se de utilizar o sistema e comunicar a organização responsável pelo seu cadastro.

Este Termo é regido pela legislação brasileira.
)TERMO";

} // namespace

// Builds a new QString from the literal on each call and caches nothing. The dialog's constructor
// calls it once, so each dialog pays for the conversion once and keeps its own copy in the text
// box.
QString TextoTermoUso()
{
    // fromUtf8 reads the literal's bytes as UTF-8, so accented letters such as ç and ã come out as
    // single characters only when the compiler stores the literal in UTF-8. trimmed() then drops
    // the line break left before the closing delimiter and any other leading or trailing
    // whitespace, so the text ends on its last sentence. The blank lines between paragraphs are
    // inside the text and stay.
    return QString::fromUtf8(kTermoUso).trimmed();
}
