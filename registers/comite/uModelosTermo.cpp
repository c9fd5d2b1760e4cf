/*
 * Holds the two starting texts of a controller's terms as UTF-8 raw-string constants and returns
 * them as QString through two plain functions. The first text designates a person in charge of
 * personal data processing under the LGPD and lists that person's duties and position. The second
 * constitutes a privacy committee and support group. Both are plain text with runs of X where
 * names and contact details go, and each opens with a newline right after the raw-string
 * delimiter. The functions share no state and can be called in any order.
 */
#include "uModelosTermo.h"

namespace {

// Starts with an empty line, as the terms do.
const char kTermoDPO[] = R"(
A XXXXXXXXXXXXXXXXXXXXXXXXX, denominada “Controladora”, nomeia como Encarregado pelo Tratamento de Dados Pessoais o(a) Sr(a). XXXXXXXXXXXXXXXXXXXXXXXXX, que atuará como canal de comunicação entre a Controladora, os titulares dos dados pessoais e a Autoridade Nacional de Proteção de Dados (ANPD), nos termos do art. 41 da Lei nº 13.709/2018 - Lei Geral de Proteção de Dados Pessoais (LGPD).

Atribuições e tarefas do Encarregado pelo Tratamento de Dados Pessoais:

- Aceitar reclamações e comunicações dos titulares, prestar esclarecimentos e adotar as providências cabíveis.

- Receber comunicações da Autoridade Nacional de Proteção de Dados e adotar as providências necessárias.

- Orientar os colaboradores e os contratados da Controladora a respeito das práticas a serem tomadas em relação à proteção de dados pessoais.

- Acompanhar a elaboração e a atualização do inventário das atividades de tratamento de dados pessoais da Controladora.

- Apoiar a elaboração dos relatórios de impacto à proteção de dados pessoais, quando necessários.

- Monitorar a conformidade das atividades de tratamento com a LGPD, com as normas complementares e com as políticas internas da Controladora.

- Acompanhar a comunicação à ANPD e aos titulares dos incidentes de segurança que possam acarretar risco ou dano relevante.

- Promover ações de conscientização e de capacitação sobre privacidade e proteção de dados pessoais.

- Executar as demais atribuições determinadas pela Controladora ou estabelecidas em normas complementares da ANPD.

Posição do Encarregado pelo Tratamento de Dados no exercício de suas funções:

- deverá ter acesso às informações e aos recursos necessários ao desempenho de suas atribuições, reportando-se diretamente à alta administração da Controladora.

- deverá atuar com autonomia técnica e manter sigilo sobre as informações a que tiver acesso no exercício de suas funções.

- não realizará o tratamento de dados pessoais por conta própria nem decidirá sobre as finalidades e os meios do tratamento, que cabem à Controladora.

- não realizará atividades que possam gerar conflito com o desempenho imparcial de suas atribuições.

A Controladora declara que a presente nomeação não gera conflito de interesses entre as atribuições do Encarregado e as demais funções por ele exercidas.

O Encarregado compromete-se a comunicar à Controladora, de imediato, qualquer situação futura que possa caracterizar conflito de interesses no exercício de suas funções.

A identidade e as informações de contato do Encarregado serão divulgadas publicamente, de forma clara e objetiva, no sítio eletrônico da Controladora, podendo os titulares e a ANPD contatá-lo pelo endereço eletrônico corporativo xxxxxxxx@xxxxxxxx.com.br.

A alta administração da Controladora assegura ao Encarregado o apoio necessário ao cumprimento de suas atribuições.
)";

// Committee nomination text: a heading, the resolution constituting the committee with its
// composition in an attached list, and four articles on its duties, monthly meetings, handling of
// data subjects' requests with deadlines of one working day and fifteen days, and its indefinite
// term.
const char kTermoComite[] = R"(
NOMEAÇÃO DO COMITE DE PRIVACIDADE

O Conselho Diretivo e Societário da ORGANIZAÇÃO XXXXXXXXXXXXXXXXX, ora representado por seu sócio-proprietário XXXXXXXXXXXXXXXXX, no uso de suas atribuições, RESOLVE constituir o COMITÊ DE PRIVACIDADE E GRUPO DE APOIO, em conformidade com a Lei nº 13.709, de 14 de agosto de 2018 - Lei Geral de Proteção de Dados Pessoais (LGPD), com a composição constante da relação anexa a este termo.

Art. 1º - São atribuições do Comitê:

i. Apoiar o Encarregado pelo Tratamento de Dados Pessoais na implementação e na manutenção do programa de privacidade e proteção de dados pessoais da organização;

ii. Propor, revisar e acompanhar as políticas, normas e procedimentos internos relativos ao tratamento de dados pessoais;

iii. Acompanhar o inventário das atividades de tratamento, os planos de ação e as medidas de segurança adotadas, avaliando os riscos envolvidos;

iv. Deliberar sobre os incidentes de segurança envolvendo dados pessoais e sobre as medidas de resposta e de comunicação cabíveis.

Parágrafo único - O Comitê poderá convidar assessores técnicos, internos ou externos, para subsidiar suas deliberações, sem direito a voto.

Art. 2º - O Comitê reunir-se-á ordinariamente uma vez por mês e, extraordinariamente, sempre que convocado por qualquer de seus membros ou pelo Encarregado, registrando-se em ata as deliberações tomadas.

Art. 3º - Caberá ao Comitê, provisoriamente, receber e responder às solicitações dos titulares de dados pessoais, com o apoio do Encarregado.

Parágrafo único - As solicitações serão recebidas por canal de contato exclusivo, divulgado aos titulares, e respondidas nos seguintes prazos: em até 1 (um) dia útil, em formato simplificado, para a confirmação da existência de tratamento ou o acesso aos dados; e em até 15 (quinze) dias, contados do requerimento, por meio de declaração clara e completa.

Art. 4º - O Comitê vigorará por prazo indeterminado, a contar da data de assinatura deste termo.
)";

} // namespace

// Returns the designation text decoded from UTF-8, which its accented letters and typographic
// quotes need.
QString ModeloTermoDPO()
{
    // fromUtf8 reads up to the terminating zero, so the whole literal, leading newline included,
    // becomes the string.
    return QString::fromUtf8(kTermoDPO);
}

// Returns the committee text, decoded from UTF-8 in the same way and with its leading empty line
// kept.
QString ModeloTermoComite()
{
    return QString::fromUtf8(kTermoComite);
}
