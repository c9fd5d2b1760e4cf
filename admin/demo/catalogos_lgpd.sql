-- PRIVANTO - catalogues of the demonstration organisation, so that a consultant
-- can map a typical activity on the first start: the legal bases of articles 7
-- and 11, the principles of article 6 and the rights of article 18 of Lei nº
-- 13.709/2018 (LGPD); the 5W2H classifications and items of every pillar; common
-- privacy risks with their suggested security measures; access types; the
-- transfer guarantees of article 33; a demonstration controller with its DPO and
-- two members of its working group; a small diagnostic model; and sample actions,
-- with their hours, in the implementation plan's model.
--
-- privanto-admin --demo runs it section by section. A line "-- seção: t1 t2 ..."
-- starts a section, which runs only when every table it names is empty, so a
-- catalogue the organisation has started is left as it is. A name may carry a
-- condition without blanks, "t[cond]": then only the rows of t that meet it count.
-- New organisations (provisioned without --demo) start with empty catalogues.

-- seção: baseslegais principiostratamento direitostitular
INSERT INTO `baseslegais` (`ID_LICENCIADO`, `DESC_BL`, `DET_BL`) VALUES
(1, 'Art. 7º, I - Consentimento do titular',
 'Art. 7º O tratamento de dados pessoais somente poderá ser realizado nas seguintes hipóteses: I - mediante o fornecimento de consentimento pelo titular.'),
(1, 'Art. 7º, II - Cumprimento de obrigação legal ou regulatória',
 'Art. 7º, II - para o cumprimento de obrigação legal ou regulatória pelo controlador.'),
(1, 'Art. 7º, III - Execução de políticas públicas',
 'Art. 7º, III - pela administração pública, para o tratamento e uso compartilhado de dados necessários à execução de políticas públicas previstas em leis e regulamentos ou respaldadas em contratos, convênios ou instrumentos congêneres, observadas as disposições do Capítulo IV desta Lei.'),
(1, 'Art. 7º, IV - Realização de estudos por órgão de pesquisa',
 'Art. 7º, IV - para a realização de estudos por órgão de pesquisa, garantida, sempre que possível, a anonimização dos dados pessoais.'),
(1, 'Art. 7º, V - Execução de contrato ou de procedimentos preliminares',
 'Art. 7º, V - quando necessário para a execução de contrato ou de procedimentos preliminares relacionados a contrato do qual seja parte o titular, a pedido do titular dos dados.'),
(1, 'Art. 7º, VI - Exercício regular de direitos em processo',
 'Art. 7º, VI - para o exercício regular de direitos em processo judicial, administrativo ou arbitral, esse último nos termos da Lei nº 9.307, de 23 de setembro de 1996 (Lei de Arbitragem).'),
(1, 'Art. 7º, VII - Proteção da vida ou da incolumidade física',
 'Art. 7º, VII - para a proteção da vida ou da incolumidade física do titular ou de terceiro.'),
(1, 'Art. 7º, VIII - Tutela da saúde',
 'Art. 7º, VIII - para a tutela da saúde, exclusivamente, em procedimento realizado por profissionais de saúde, serviços de saúde ou autoridade sanitária.'),
(1, 'Art. 7º, IX - Legítimo interesse do controlador ou de terceiro',
 'Art. 7º, IX - quando necessário para atender aos interesses legítimos do controlador ou de terceiro, exceto no caso de prevalecerem direitos e liberdades fundamentais do titular que exijam a proteção dos dados pessoais.'),
(1, 'Art. 7º, X - Proteção do crédito',
 'Art. 7º, X - para a proteção do crédito, inclusive quanto ao disposto na legislação pertinente.'),
(1, 'Art. 11, I - Consentimento específico e destacado (dados sensíveis)',
 'Art. 11. O tratamento de dados pessoais sensíveis somente poderá ocorrer nas seguintes hipóteses: I - quando o titular ou seu responsável legal consentir, de forma específica e destacada, para finalidades específicas.'),
(1, 'Art. 11, II, a - Obrigação legal ou regulatória (dados sensíveis)',
 'Art. 11, II - sem fornecimento de consentimento do titular, nas hipóteses em que for indispensável para: a) cumprimento de obrigação legal ou regulatória pelo controlador.'),
(1, 'Art. 11, II, b - Execução de políticas públicas (dados sensíveis)',
 'Art. 11, II, b) tratamento compartilhado de dados necessários à execução, pela administração pública, de políticas públicas previstas em leis ou regulamentos.'),
(1, 'Art. 11, II, c - Estudos por órgão de pesquisa (dados sensíveis)',
 'Art. 11, II, c) realização de estudos por órgão de pesquisa, garantida, sempre que possível, a anonimização dos dados pessoais sensíveis.'),
(1, 'Art. 11, II, d - Exercício regular de direitos (dados sensíveis)',
 'Art. 11, II, d) exercício regular de direitos, inclusive em contrato e em processo judicial, administrativo e arbitral, este último nos termos da Lei nº 9.307, de 23 de setembro de 1996 (Lei de Arbitragem).'),
(1, 'Art. 11, II, e - Proteção da vida ou da incolumidade física (dados sensíveis)',
 'Art. 11, II, e) proteção da vida ou da incolumidade física do titular ou de terceiro.'),
(1, 'Art. 11, II, f - Tutela da saúde (dados sensíveis)',
 'Art. 11, II, f) tutela da saúde, exclusivamente, em procedimento realizado por profissionais de saúde, serviços de saúde ou autoridade sanitária.'),
(1, 'Art. 11, II, g - Prevenção à fraude e segurança do titular (dados sensíveis)',
 'Art. 11, II, g) garantia da prevenção à fraude e à segurança do titular, nos processos de identificação e autenticação de cadastro em sistemas eletrônicos, resguardados os direitos mencionados no art. 9º desta Lei e exceto no caso de prevalecerem direitos e liberdades fundamentais do titular que exijam a proteção dos dados pessoais.');

INSERT INTO `principiostratamento` (`ID_LICENCIADO`, `DESC_PT`, `DET_PT`) VALUES
(1, 'Finalidade',
 'Art. 6º, I - realização do tratamento para propósitos legítimos, específicos, explícitos e informados ao titular, sem possibilidade de tratamento posterior de forma incompatível com essas finalidades.'),
(1, 'Adequação',
 'Art. 6º, II - compatibilidade do tratamento com as finalidades informadas ao titular, de acordo com o contexto do tratamento.'),
(1, 'Necessidade',
 'Art. 6º, III - limitação do tratamento ao mínimo necessário para a realização de suas finalidades, com abrangência dos dados pertinentes, proporcionais e não excessivos em relação às finalidades do tratamento de dados.'),
(1, 'Livre acesso',
 'Art. 6º, IV - garantia, aos titulares, de consulta facilitada e gratuita sobre a forma e a duração do tratamento, bem como sobre a integralidade de seus dados pessoais.'),
(1, 'Qualidade dos dados',
 'Art. 6º, V - garantia, aos titulares, de exatidão, clareza, relevância e atualização dos dados, de acordo com a necessidade e para o cumprimento da finalidade de seu tratamento.'),
(1, 'Transparência',
 'Art. 6º, VI - garantia, aos titulares, de informações claras, precisas e facilmente acessíveis sobre a realização do tratamento e os respectivos agentes de tratamento, observados os segredos comercial e industrial.'),
(1, 'Segurança',
 'Art. 6º, VII - utilização de medidas técnicas e administrativas aptas a proteger os dados pessoais de acessos não autorizados e de situações acidentais ou ilícitas de destruição, perda, alteração, comunicação ou difusão.'),
(1, 'Prevenção',
 'Art. 6º, VIII - adoção de medidas para prevenir a ocorrência de danos em virtude do tratamento de dados pessoais.'),
(1, 'Não discriminação',
 'Art. 6º, IX - impossibilidade de realização do tratamento para fins discriminatórios ilícitos ou abusivos.'),
(1, 'Responsabilização e prestação de contas',
 'Art. 6º, X - demonstração, pelo agente, da adoção de medidas eficazes e capazes de comprovar a observância e o cumprimento das normas de proteção de dados pessoais e, inclusive, da eficácia dessas medidas.');

-- Deadlines: 15 days, the term that article 19, II gives for the complete
-- declaration; the law sets no term for the other rights, and the organisation
-- may change these.
INSERT INTO `direitostitular` (`ID_LICENCIADO`, `DESC_DT`, `DET_DT`, `PRAZO_DT`) VALUES
(1, 'Confirmação da existência de tratamento',
 'Art. 18, I - confirmação da existência de tratamento. A confirmação é dada em formato simplificado, imediatamente, ou por declaração clara e completa em até 15 dias do requerimento (art. 19).', 15),
(1, 'Acesso aos dados',
 'Art. 18, II - acesso aos dados. O acesso é dado em formato simplificado, imediatamente, ou por declaração clara e completa em até 15 dias do requerimento (art. 19).', 15),
(1, 'Correção de dados incompletos, inexatos ou desatualizados',
 'Art. 18, III - correção de dados incompletos, inexatos ou desatualizados.', 15),
(1, 'Anonimização, bloqueio ou eliminação de dados',
 'Art. 18, IV - anonimização, bloqueio ou eliminação de dados desnecessários, excessivos ou tratados em desconformidade com o disposto nesta Lei.', 15),
(1, 'Portabilidade dos dados',
 'Art. 18, V - portabilidade dos dados a outro fornecedor de serviço ou produto, mediante requisição expressa, de acordo com a regulamentação da autoridade nacional, observados os segredos comercial e industrial.', 15),
(1, 'Eliminação dos dados tratados com consentimento',
 'Art. 18, VI - eliminação dos dados pessoais tratados com o consentimento do titular, exceto nas hipóteses previstas no art. 16 desta Lei.', 15),
(1, 'Informação sobre o uso compartilhado de dados',
 'Art. 18, VII - informação das entidades públicas e privadas com as quais o controlador realizou uso compartilhado de dados.', 15),
(1, 'Informação sobre a possibilidade de não consentir',
 'Art. 18, VIII - informação sobre a possibilidade de não fornecer consentimento e sobre as consequências da negativa.', 15),
(1, 'Revogação do consentimento',
 'Art. 18, IX - revogação do consentimento, nos termos do § 5º do art. 8º desta Lei.', 15),
(1, 'Oposição ao tratamento',
 'Art. 18, § 2º - o titular pode opor-se a tratamento realizado com fundamento em uma das hipóteses de dispensa de consentimento, em caso de descumprimento ao disposto nesta Lei.', 15);

-- 5W2H classifications (subgroups) and items of every pillar but the business
-- areas and activities (pillar 3), which the inventory keeps itself.
-- seção: subgrupo5w2h item5w2h
INSERT INTO `subgrupo5w2h` (`ID_SUBGRUPO5W2H`, `ID_LICENCIADO`, `ID_GRUPO5W2H`, `DESC_SUBGRUPO5W2H`, `DET_SUBGRUPO5W2H`, `ORDEM`) VALUES
(1, 1, 1, 'DADOS DE IDENTIFICAÇÃO', 'Dados que identificam a pessoa natural.', 1),
(2, 1, 1, 'DADOS DE CONTATO', 'Meios de contato com o titular.', 2),
(3, 1, 1, 'DADOS FINANCEIROS', 'Dados de pagamento, renda e crédito.', 3),
(4, 1, 1, 'DADOS PROFISSIONAIS E ACADÊMICOS', 'Vida profissional e formação.', 4),
(5, 1, 1, 'DADOS PESSOAIS SENSÍVEIS', 'Art. 5º, II da LGPD: exigem as hipóteses do art. 11.', 5),
(6, 1, 1, 'DADOS DE NAVEGAÇÃO E LOCALIZAÇÃO', 'Dados gerados pelo uso de sistemas e dispositivos.', 6),
(7, 1, 2, 'CLIENTES', 'Pessoas naturais com quem a organização se relaciona comercialmente.', 1),
(8, 1, 2, 'COLABORADORES', 'Pessoas que trabalham ou trabalharam para a organização.', 2),
(9, 1, 2, 'TERCEIROS', 'Pessoas naturais fora da organização.', 3),
(10, 1, 2, 'CRIANÇAS E ADOLESCENTES', 'Art. 14 da LGPD: tratamento no seu melhor interesse.', 4),
(11, 1, 4, 'SISTEMAS DE GESTÃO', 'Sistemas corporativos da organização.', 1),
(12, 1, 4, 'SERVIÇOS EM NUVEM', 'Serviços de terceiros acessados pela internet.', 2),
(13, 1, 4, 'INFRAESTRUTURA LOCAL', 'Equipamentos da própria organização.', 3),
(14, 1, 4, 'MEIO FÍSICO', 'Documentos em papel.', 4),
(15, 1, 5, 'NO INÍCIO DO RELACIONAMENTO', 'Momento em que o titular passa a se relacionar com a organização.', 1),
(16, 1, 5, 'NO ATENDIMENTO', 'Canais em que o titular fornece dados.', 2),
(17, 1, 5, 'NA EXECUÇÃO DAS ATIVIDADES', 'Coleta durante a operação.', 3),
(18, 1, 6, 'COLETA', 'Operações de tratamento do art. 5º, X da LGPD: obtenção dos dados.', 1),
(19, 1, 6, 'USO', 'Operações de tratamento do art. 5º, X da LGPD: uso dos dados.', 2),
(20, 1, 6, 'ARMAZENAMENTO', 'Operações de tratamento do art. 5º, X da LGPD: guarda dos dados.', 3),
(21, 1, 6, 'COMPARTILHAMENTO', 'Operações de tratamento do art. 5º, X da LGPD: comunicação a outros.', 4),
(22, 1, 6, 'ALTERAÇÃO E DESCARTE', 'Operações de tratamento do art. 5º, X da LGPD: mudança e fim.', 5),
(23, 1, 7, 'PRAZOS LEGAIS', 'Guarda exigida por lei ou regulamento (art. 16, I da LGPD).', 1),
(24, 1, 7, 'PRAZOS CONTRATUAIS', 'Guarda enquanto durar o contrato e o prazo para exercer direitos.', 2),
(25, 1, 7, 'PRAZOS OPERACIONAIS', 'Guarda pelo tempo necessário à finalidade.', 3);

INSERT INTO `item5w2h` (`ID_LICENCIADO`, `ID_GRUPO5W2H`, `ID_SUBGRUPO5W2H`, `DESC_ITEM5W2H`, `ORDEM`) VALUES
(1, 1, 1, 'Nome completo', 1),
(1, 1, 1, 'CPF', 2),
(1, 1, 1, 'RG', 3),
(1, 1, 1, 'Data de nascimento', 4),
(1, 1, 1, 'Assinatura', 5),
(1, 1, 1, 'Fotografia', 6),
(1, 1, 1, 'Estado civil', 7),
(1, 1, 2, 'E-mail', 1),
(1, 1, 2, 'Telefone', 2),
(1, 1, 2, 'Endereço residencial', 3),
(1, 1, 3, 'Dados bancários', 1),
(1, 1, 3, 'Remuneração', 2),
(1, 1, 3, 'Histórico de crédito', 3),
(1, 1, 3, 'Dados de cartão de pagamento', 4),
(1, 1, 4, 'Cargo e função', 1),
(1, 1, 4, 'Matrícula', 2),
(1, 1, 4, 'Histórico profissional', 3),
(1, 1, 4, 'Formação acadêmica', 4),
(1, 1, 5, 'Dados de saúde', 1),
(1, 1, 5, 'Dados biométricos', 2),
(1, 1, 5, 'Origem racial ou étnica', 3),
(1, 1, 5, 'Convicção religiosa', 4),
(1, 1, 5, 'Filiação a sindicato', 5),
(1, 1, 5, 'Opinião política', 6),
(1, 1, 5, 'Dados genéticos', 7),
(1, 1, 5, 'Vida sexual', 8),
(1, 1, 6, 'Endereço IP', 1),
(1, 1, 6, 'Cookies', 2),
(1, 1, 6, 'Geolocalização', 3),
(1, 1, 6, 'Registros de acesso', 4),
(1, 2, 7, 'Clientes pessoa física', 1),
(1, 2, 7, 'Representantes de clientes pessoa jurídica', 2),
(1, 2, 7, 'Potenciais clientes (leads)', 3),
(1, 2, 8, 'Empregados', 1),
(1, 2, 8, 'Estagiários e aprendizes', 2),
(1, 2, 8, 'Candidatos a emprego', 3),
(1, 2, 8, 'Dependentes de empregados', 4),
(1, 2, 8, 'Ex-empregados', 5),
(1, 2, 9, 'Fornecedores pessoa física', 1),
(1, 2, 9, 'Prestadores de serviço', 2),
(1, 2, 9, 'Visitantes', 3),
(1, 2, 10, 'Crianças', 1),
(1, 2, 10, 'Adolescentes', 2),
(1, 4, 11, 'ERP', 1),
(1, 4, 11, 'CRM', 2),
(1, 4, 11, 'Sistema de folha de pagamento', 3),
(1, 4, 11, 'Sistema de recursos humanos', 4),
(1, 4, 12, 'Armazenamento em nuvem', 1),
(1, 4, 12, 'E-mail corporativo', 2),
(1, 4, 12, 'Aplicativo contratado como serviço (SaaS)', 3),
(1, 4, 13, 'Servidor de arquivos interno', 1),
(1, 4, 13, 'Estações de trabalho', 2),
(1, 4, 13, 'Dispositivos móveis', 3),
(1, 4, 14, 'Arquivo físico', 1),
(1, 4, 14, 'Pastas e fichas em papel', 2),
(1, 5, 15, 'Cadastro do cliente', 1),
(1, 5, 15, 'Contratação', 2),
(1, 5, 15, 'Processo seletivo', 3),
(1, 5, 15, 'Admissão do colaborador', 4),
(1, 5, 16, 'Atendimento presencial', 1),
(1, 5, 16, 'Atendimento telefônico', 2),
(1, 5, 16, 'Formulário do site', 3),
(1, 5, 16, 'Aplicativo', 4),
(1, 5, 17, 'Acesso às instalações', 1),
(1, 5, 17, 'Execução do contrato', 2),
(1, 5, 17, 'Emissão de documento fiscal', 3),
(1, 5, 17, 'Videomonitoramento', 4),
(1, 6, 18, 'Coleta', 1),
(1, 6, 18, 'Recepção', 2),
(1, 6, 18, 'Produção', 3),
(1, 6, 19, 'Acesso', 1),
(1, 6, 19, 'Utilização', 2),
(1, 6, 19, 'Processamento', 3),
(1, 6, 19, 'Avaliação', 4),
(1, 6, 19, 'Classificação', 5),
(1, 6, 19, 'Controle', 6),
(1, 6, 20, 'Armazenamento', 1),
(1, 6, 20, 'Arquivamento', 2),
(1, 6, 21, 'Transmissão', 1),
(1, 6, 21, 'Distribuição', 2),
(1, 6, 21, 'Comunicação', 3),
(1, 6, 21, 'Transferência', 4),
(1, 6, 21, 'Difusão', 5),
(1, 6, 22, 'Modificação', 1),
(1, 6, 22, 'Extração', 2),
(1, 6, 22, 'Reprodução', 3),
(1, 6, 22, 'Eliminação', 4),
(1, 7, 23, '5 anos - obrigações fiscais e tributárias', 1),
(1, 7, 23, '5 anos após o fim do contrato de trabalho', 2),
(1, 7, 23, '10 anos - prazo geral do Código Civil', 3),
(1, 7, 23, '20 anos - prontuário do paciente', 4),
(1, 7, 24, 'Durante a vigência do contrato', 1),
(1, 7, 24, 'Até 5 anos após o fim do contrato', 2),
(1, 7, 25, '6 meses - registros de acesso a aplicações', 1),
(1, 7, 25, '1 ano - registros de conexão', 2),
(1, 7, 25, '30 dias - imagens de videomonitoramento', 3),
(1, 7, 25, 'Até a revogação do consentimento', 4);

-- Common privacy risks: probability and impact 1 (muito baixa) to 5 (muito alta);
-- the level follows the catalogue's rule (probability x impact weight 1, 2, 4, 8, 16).
-- Security measures, technical and administrative; those marked 1 in PADRAO_MS
-- are mapped into every new activity. Each risk lists the measures that mitigate it.
-- seção: riscoprivacidade medidaseguranca riscosmedidas
INSERT INTO `riscoprivacidade` (`ID_RP`, `ID_LICENCIADO`, `DESC_RP`, `DET_RP`, `PROB_RP`, `IMPAC_RP`, `RISCO_RP`) VALUES
(1, 1, 'Acesso não autorizado aos dados pessoais', 'Pessoas sem necessidade de conhecer os dados conseguem consultá-los ou alterá-los.', 3, 4, 'MUITO ALTO'),
(2, 1, 'Vazamento de dados em incidente de segurança', 'Dados expostos a terceiros por falha técnica, ataque ou descuido.', 2, 5, 'MUITO ALTO'),
(3, 1, 'Perda ou destruição acidental de dados', 'Dados apagados ou corrompidos sem cópia que permita recuperá-los.', 2, 3, 'BAIXO'),
(4, 1, 'Coleta de dados além do necessário', 'Coleta de dados que a finalidade não exige (princípio da necessidade).', 3, 2, 'BAIXO'),
(5, 1, 'Tratamento sem base legal adequada', 'O tratamento não se apoia em uma das hipóteses dos arts. 7º ou 11 da LGPD.', 2, 4, 'MODERADO'),
(6, 1, 'Retenção de dados além do prazo', 'Dados guardados depois de cumprida a finalidade ou vencido o prazo legal.', 4, 2, 'BAIXO'),
(7, 1, 'Compartilhamento indevido com terceiros', 'Dados comunicados a terceiros sem base legal, contrato ou informação ao titular.', 2, 4, 'MODERADO'),
(8, 1, 'Transferência internacional sem garantias', 'Dados enviados a outro país sem uma das garantias do art. 33 da LGPD.', 1, 4, 'BAIXO'),
(9, 1, 'Falta de transparência com o titular', 'O titular não é informado de forma clara sobre o tratamento dos seus dados.', 3, 2, 'BAIXO'),
(10, 1, 'Sequestro de dados por código malicioso', 'Ransomware ou outro código malicioso torna os dados indisponíveis ou os divulga.', 3, 5, 'MUITO ALTO'),
(11, 1, 'Uso dos dados para finalidade incompatível', 'Dados usados para propósito diverso do informado ao titular.', 2, 3, 'BAIXO'),
(12, 1, 'Falha no atendimento aos direitos do titular', 'Pedidos do titular não respondidos no prazo ou de forma incompleta.', 3, 3, 'MODERADO'),
(13, 1, 'Tratamento inadequado de dados sensíveis', 'Dados sensíveis tratados sem as cautelas e hipóteses do art. 11 da LGPD.', 2, 5, 'MUITO ALTO'),
(14, 1, 'Erro humano ou engenharia social', 'Colaborador induzido a erro (phishing, envio ao destinatário errado).', 5, 3, 'ALTO');

INSERT INTO `medidaseguranca` (`ID_MS`, `ID_LICENCIADO`, `DESC_MS`, `DET_MS`, `PADRAO_MS`) VALUES
(1, 1, 'Criptografia dos dados armazenados e transmitidos', 'Medida técnica: dados cifrados em bancos, arquivos, cópias e nas conexões (TLS).', 0),
(2, 1, 'Controle de acesso por perfil e privilégio mínimo', 'Medida técnica: cada usuário acessa só o que a sua função exige; acessos revistos periodicamente.', 1),
(3, 1, 'Autenticação multifator', 'Medida técnica: acesso a sistemas com dados pessoais exige um segundo fator além da senha.', 0),
(4, 1, 'Cópias de segurança com teste de restauração', 'Medida técnica: backups periódicos, guardados em local separado e restaurados em teste.', 1),
(5, 1, 'Proteção contra código malicioso', 'Medida técnica: antivírus e proteção de estações e servidores, atualizados.', 0),
(6, 1, 'Registro e monitoramento de acessos', 'Medida técnica: trilhas de auditoria dos acessos aos dados, revistas regularmente.', 0),
(7, 1, 'Anonimização ou pseudonimização', 'Medida técnica: dados desvinculados do titular sempre que a finalidade permitir.', 0),
(8, 1, 'Firewall e segmentação de rede', 'Medida técnica: sistemas com dados pessoais em rede protegida e separada.', 0),
(9, 1, 'Gestão de atualizações de segurança', 'Medida técnica: correções de segurança aplicadas em prazo definido.', 0),
(10, 1, 'Política de segurança da informação', 'Medida administrativa: regras de uso, classificação e proteção da informação, aprovadas e divulgadas.', 0),
(11, 1, 'Treinamento em proteção de dados', 'Medida administrativa: capacitação periódica dos colaboradores em LGPD e segurança.', 0),
(12, 1, 'Termo de confidencialidade', 'Medida administrativa: colaboradores e terceiros assinam compromisso de sigilo.', 1),
(13, 1, 'Política de retenção e descarte', 'Medida administrativa: prazos de guarda por tipo de dado e descarte seguro ao fim do prazo.', 0),
(14, 1, 'Cláusulas de proteção de dados nos contratos', 'Medida administrativa: contratos com operadores e parceiros definem obrigações de proteção de dados.', 0),
(15, 1, 'Plano de resposta a incidentes', 'Medida administrativa: procedimento para conter, avaliar e comunicar incidentes à ANPD e aos titulares.', 0),
(16, 1, 'Procedimento de atendimento ao titular', 'Medida administrativa: canal e prazos para responder aos pedidos do art. 18 da LGPD.', 0),
(17, 1, 'Avaliação de base legal e minimização', 'Medida administrativa: cada tratamento tem base legal registrada e coleta só o necessário.', 0),
(18, 1, 'Aviso de privacidade', 'Medida administrativa: informação clara ao titular sobre finalidade, compartilhamento e direitos.', 0);

INSERT INTO `riscosmedidas` (`ID_LICENCIADO`, `ID_RP`, `ID_MS`, `DET_RM`) VALUES
(1, 1, 2, 'Controle de acesso por perfil e privilégio mínimo: reduz o risco de acesso não autorizado aos dados pessoais.'),
(1, 1, 3, 'Autenticação multifator: reduz o risco de acesso não autorizado aos dados pessoais.'),
(1, 1, 6, 'Registro e monitoramento de acessos: reduz o risco de acesso não autorizado aos dados pessoais.'),
(1, 2, 1, 'Criptografia dos dados armazenados e transmitidos: reduz o risco de vazamento de dados em incidente de segurança.'),
(1, 2, 15, 'Plano de resposta a incidentes: reduz o risco de vazamento de dados em incidente de segurança.'),
(1, 2, 8, 'Firewall e segmentação de rede: reduz o risco de vazamento de dados em incidente de segurança.'),
(1, 3, 4, 'Cópias de segurança com teste de restauração: reduz o risco de perda ou destruição acidental de dados.'),
(1, 4, 17, 'Avaliação de base legal e minimização: reduz o risco de coleta de dados além do necessário.'),
(1, 5, 17, 'Avaliação de base legal e minimização: reduz o risco de tratamento sem base legal adequada.'),
(1, 6, 13, 'Política de retenção e descarte: reduz o risco de retenção de dados além do prazo.'),
(1, 7, 14, 'Cláusulas de proteção de dados nos contratos: reduz o risco de compartilhamento indevido com terceiros.'),
(1, 7, 2, 'Controle de acesso por perfil e privilégio mínimo: reduz o risco de compartilhamento indevido com terceiros.'),
(1, 8, 14, 'Cláusulas de proteção de dados nos contratos: reduz o risco de transferência internacional sem garantias.'),
(1, 9, 18, 'Aviso de privacidade: reduz o risco de falta de transparência com o titular.'),
(1, 10, 5, 'Proteção contra código malicioso: reduz o risco de sequestro de dados por código malicioso.'),
(1, 10, 4, 'Cópias de segurança com teste de restauração: reduz o risco de sequestro de dados por código malicioso.'),
(1, 10, 9, 'Gestão de atualizações de segurança: reduz o risco de sequestro de dados por código malicioso.'),
(1, 11, 17, 'Avaliação de base legal e minimização: reduz o risco de uso dos dados para finalidade incompatível.'),
(1, 11, 18, 'Aviso de privacidade: reduz o risco de uso dos dados para finalidade incompatível.'),
(1, 12, 16, 'Procedimento de atendimento ao titular: reduz o risco de falha no atendimento aos direitos do titular.'),
(1, 13, 1, 'Criptografia dos dados armazenados e transmitidos: reduz o risco de tratamento inadequado de dados sensíveis.'),
(1, 13, 7, 'Anonimização ou pseudonimização: reduz o risco de tratamento inadequado de dados sensíveis.'),
(1, 13, 2, 'Controle de acesso por perfil e privilégio mínimo: reduz o risco de tratamento inadequado de dados sensíveis.'),
(1, 14, 11, 'Treinamento em proteção de dados: reduz o risco de erro humano ou engenharia social.'),
(1, 14, 3, 'Autenticação multifator: reduz o risco de erro humano ou engenharia social.');

-- Access types of the people who reach an activity's data.
-- seção: acesso
INSERT INTO `acesso` (`ID_LICENCIADO`, `DESC_ACESSO`) VALUES
(1, 'CONSULTA'),
(1, 'INCLUSÃO E ALTERAÇÃO'),
(1, 'EXCLUSÃO'),
(1, 'EXPORTAÇÃO E IMPRESSÃO'),
(1, 'ADMINISTRAÇÃO DO SISTEMA'),
(1, 'ACESSO AO ARQUIVO FÍSICO');

-- Guarantees of an international transfer (article 33).
-- seção: garantiatransferencia
INSERT INTO `garantiatransferencia` (`ID_LICENCIADO`, `DESC_GT`, `DET_GT`) VALUES
(1, 'Art. 33, I - País com grau de proteção adequado', 'Art. 33, I - para países ou organismos internacionais que proporcionem grau de proteção de dados pessoais adequado ao previsto nesta Lei.'),
(1, 'Art. 33, II, a - Cláusulas contratuais específicas', 'Art. 33, II - quando o controlador oferecer e comprovar garantias de cumprimento dos princípios, dos direitos do titular e do regime de proteção de dados previstos nesta Lei, na forma de: a) cláusulas contratuais específicas para determinada transferência.'),
(1, 'Art. 33, II, b - Cláusulas-padrão contratuais', 'Art. 33, II, b) cláusulas-padrão contratuais.'),
(1, 'Art. 33, II, c - Normas corporativas globais', 'Art. 33, II, c) normas corporativas globais.'),
(1, 'Art. 33, II, d - Selos, certificados e códigos de conduta', 'Art. 33, II, d) selos, certificados e códigos de conduta regularmente emitidos.'),
(1, 'Art. 33, III - Cooperação jurídica internacional', 'Art. 33, III - quando a transferência for necessária para a cooperação jurídica internacional entre órgãos públicos de inteligência, de investigação e de persecução, de acordo com os instrumentos de direito internacional.'),
(1, 'Art. 33, IV - Proteção da vida ou da incolumidade física', 'Art. 33, IV - quando a transferência for necessária para a proteção da vida ou da incolumidade física do titular ou de terceiro.'),
(1, 'Art. 33, V - Autorização da autoridade nacional', 'Art. 33, V - quando a autoridade nacional autorizar a transferência.'),
(1, 'Art. 33, VI - Acordo de cooperação internacional', 'Art. 33, VI - quando a transferência resultar em compromisso assumido em acordo de cooperação internacional.'),
(1, 'Art. 33, VII - Execução de política pública', 'Art. 33, VII - quando a transferência for necessária para a execução de política pública ou atribuição legal do serviço público.'),
(1, 'Art. 33, VIII - Consentimento específico do titular', 'Art. 33, VIII - quando o titular tiver fornecido o seu consentimento específico e em destaque para a transferência, com informação prévia sobre o caráter internacional da operação.'),
(1, 'Art. 33, IX - Obrigação legal, contrato ou exercício de direitos', 'Art. 33, IX - quando necessário para atender as hipóteses previstas nos incisos II, V e VI do art. 7º desta Lei.');

-- A demonstration controller (valid CNPJ and CPFs) with its DPO, under contract.
-- seção: controlador
INSERT INTO `controlador` (`ID_LICENCIADO`, `NME_CONTROLADOR`, `CNPJCPF_CONTROLADOR`, `RESP_CONTROLADOR`, `CPFRESP_CONTROLADOR`, `FNERESP_CONTROLADOR`, `EMAILRESP_CONTROLADOR`, `DPO_CONTROLADOR`, `CNPJCPFDPO_CONTROLADOR`, `FNEDPO_CONTROLADOR`, `EMAILDPO_CONTROLADOR`, `STATUS_CONTROLADOR`) VALUES
(1, 'DEMONSTRAÇÃO COMÉRCIO E SERVIÇOS LTDA', '12345678000195', 'MARIA DA SILVA SOUZA', '98765432100', '1133334444', 'maria.souza@demonstracao.example', 'JOÃO PEREIRA LIMA', '11144477735', '1133335555', 'dpo@demonstracao.example', 1);

-- Two members of the controller's working group, who can take charge of an action plan; the first
-- sits on the privacy committee (kind 0, "Comitê LGPD"), so the committee's term lists a member.
-- seção: grupoapoio
INSERT INTO `grupoapoio` (`ID_LICENCIADO`, `ID_CONTROLADOR`, `NME_GRUPOAPOIO`, `EMAIL_GRUPOAPOIO`, `FUNCAO_GRUPOAPOIO`, `DET_GRUPOAPOIO`, `COMITE_GRUPOAPOIO`, `ORDEM`)
SELECT 1, MIN(`ID_CONTROLADOR`), 'ANA BEATRIZ COSTA', 'ana.costa@demonstracao.example', 'GERENTE DE RECURSOS HUMANOS', 'Responde pelas atividades de tratamento da área de pessoal.', 0, 1 FROM `controlador` HAVING MIN(`ID_CONTROLADOR`) IS NOT NULL;
INSERT INTO `grupoapoio` (`ID_LICENCIADO`, `ID_CONTROLADOR`, `NME_GRUPOAPOIO`, `EMAIL_GRUPOAPOIO`, `FUNCAO_GRUPOAPOIO`, `DET_GRUPOAPOIO`, `COMITE_GRUPOAPOIO`, `ORDEM`)
SELECT 1, MIN(`ID_CONTROLADOR`), 'CARLOS EDUARDO MENDES', 'carlos.mendes@demonstracao.example', 'COORDENADOR DE TECNOLOGIA', 'Responde pelos sistemas e pela segurança da informação.', 2, 2 FROM `controlador` HAVING MIN(`ID_CONTROLADOR`) IS NOT NULL;

-- A small diagnostic model: three areas of attention with their controls, each
-- with its LGPD scope, probability and impact (1 to 5) and risk (their product).
-- seção: modelomaturidade grupomaturidade itemmaturidade
INSERT INTO `modelomaturidade` (`ID_MODMATURIDADE`, `DESC_MODMATURIDADE`, `DET_MODMATURIDADE`, `ORDEM`, `RESP_MODMATURIDADE`, `ID_LICENCIADO`) VALUES
(1, 'DIAGNÓSTICO INICIAL DE ADEQUAÇÃO À LGPD', 'Modelo de demonstração: uma primeira avaliação da governança, dos direitos dos titulares e da segurança.', 1, 0, 1);

INSERT INTO `grupomaturidade` (`ID_GRUMATURIDADE`, `ID_MODMATURIDADE`, `DESC_GRUMATURIDADE`, `DET_GRUMATURIDADE`, `ORDEM`, `ID_LICENCIADO`) VALUES
(1, 1, 'GOVERNANÇA E RESPONSABILIDADES', 'Quem responde pelo programa de privacidade e como ele é conduzido.', 1, 1),
(2, 1, 'DIREITOS DOS TITULARES', 'Como a organização recebe e atende as solicitações dos titulares.', 2, 1),
(3, 1, 'SEGURANÇA DA INFORMAÇÃO', 'Medidas técnicas e administrativas que protegem os dados pessoais.', 3, 1);

INSERT INTO `itemmaturidade` (`ID_MODMATURIDADE`, `ID_GRUMATURIDADE`, `DESC_ITEMMATURIDADE`, `DET_ITEMMATURIDADE`, `CONSEQ_ITEMMATURIDADE`, `SUGEST_ITEMMATURIDADE`, `ID_ITEMESCOPOLGPD`, `PROB_ITEMMATURIDADE`, `IMPAC_ITEMMATURIDADE`, `RISCO_ITEMMATURIDADE`, `ORDEM`, `ID_LICENCIADO`)
SELECT 1, 1, 'O encarregado pelo tratamento de dados pessoais (DPO) foi nomeado e a sua identidade e contato estão divulgados?', 'Art. 41: o controlador indica o encarregado e divulga publicamente a sua identidade e informações de contato.', 'Titulares e a autoridade nacional sem canal de comunicação; descumprimento do art. 41.', 'Formalizar a nomeação do encarregado e publicar o contato no sítio da organização.', MIN(`ID_ITEMESCOPOLGPD`), 3, 4, 12, 1, 1 FROM `itemescopolgpd` WHERE `ARTIGO_ESCOPOLGPD` = 'ART. 41'
UNION ALL
SELECT 1, 1, 'Existe uma política de privacidade e proteção de dados aprovada pela alta direção?', 'A política define princípios, papéis e responsabilidades do programa.', 'Tratamentos sem diretriz comum e sem responsáveis definidos.', 'Redigir a política, aprová-la e comunicá-la a todos os colaboradores.', MIN(`ID_ITEMESCOPOLGPD`), 3, 3, 9, 2, 1 FROM `itemescopolgpd` WHERE `ARTIGO_ESCOPOLGPD` = 'ART. 50'
UNION ALL
SELECT 1, 1, 'As atividades de tratamento estão registradas com a sua base legal?', 'Art. 37: o controlador e o operador mantêm registro das operações de tratamento.', 'Impossibilidade de demonstrar a conformidade; tratamentos sem base legal.', 'Mapear as atividades de cada área e registrar a base legal de cada uma.', MIN(`ID_ITEMESCOPOLGPD`), 4, 4, 16, 3, 1 FROM `itemescopolgpd` WHERE `ARTIGO_ESCOPOLGPD` = 'ART. 37'
UNION ALL
SELECT 1, 2, 'Há um canal para os titulares exercerem os seus direitos?', 'Art. 18: o titular obtém do controlador, mediante requisição, as informações e providências previstas.', 'Solicitações perdidas ou respondidas fora do prazo; reclamações à autoridade nacional.', 'Disponibilizar formulário ou e-mail próprio e divulgá-lo na política de privacidade.', MIN(`ID_ITEMESCOPOLGPD`), 3, 4, 12, 1, 1 FROM `itemescopolgpd` WHERE `ARTIGO_ESCOPOLGPD` = 'ART. 18'
UNION ALL
SELECT 1, 2, 'As solicitações dos titulares são registradas e respondidas dentro do prazo?', 'Cada solicitação tem protocolo, responsável e prazo acompanhados até o encerramento.', 'Atendimento sem rastreabilidade; prazos vencidos.', 'Registrar cada solicitação com protocolo e acompanhar os prazos até a resposta.', MIN(`ID_ITEMESCOPOLGPD`), 2, 3, 6, 2, 1 FROM `itemescopolgpd` WHERE `ARTIGO_ESCOPOLGPD` = 'ART. 18'
UNION ALL
SELECT 1, 3, 'O acesso aos dados pessoais é restrito a quem precisa deles?', 'Art. 46: medidas de segurança aptas a proteger os dados de acessos não autorizados.', 'Acesso indevido e vazamento de dados pessoais.', 'Definir perfis de acesso por função e revisá-los periodicamente.', MIN(`ID_ITEMESCOPOLGPD`), 4, 5, 20, 1, 1 FROM `itemescopolgpd` WHERE `ARTIGO_ESCOPOLGPD` = 'ART. 46'
UNION ALL
SELECT 1, 3, 'Existe um plano de resposta a incidentes de segurança com dados pessoais?', 'Art. 48: o controlador comunica à autoridade nacional e ao titular o incidente que possa acarretar risco ou dano relevante.', 'Comunicação tardia de incidentes; danos aos titulares e sanções.', 'Escrever o plano de resposta, designar a equipe e simular um incidente por ano.', MIN(`ID_ITEMESCOPOLGPD`), 3, 5, 15, 2, 1 FROM `itemescopolgpd` WHERE `ARTIGO_ESCOPOLGPD` = 'ART. 48';

-- Sample actions of the implementation plan's model, each with its estimated
-- hours (the phases and tasks come with every organisation).
-- seção: sgpd[RIGHT(CODIGO_SGPD,3)<>'000']
INSERT INTO `sgpd` (`CODIGO_SGPD`, `DESC_SGPD`, `PARENTE_SGPD`, `HORAS_SGPD`) VALUES
('101001', 'DEFINIR O ESCOPO E O CRONOGRAMA DO PROGRAMA', '101000', 8),
('101002', 'ESTIMAR OS RECURSOS E O ORÇAMENTO', '101000', 4),
('102001', 'APRESENTAR O PROGRAMA À DIRETORIA', '102000', 2),
('103001', 'NOMEAR O COMITÊ DE PRIVACIDADE', '103000', 2),
('103002', 'DEFINIR O GRUPO DE APOIO DE CADA ÁREA', '103000', 4),
('104001', 'NOMEAR O ENCARREGADO E DIVULGAR O SEU CONTATO', '104000', 2),
('105001', 'REUNIR POLÍTICAS, CONTRATOS E TERMOS EM VIGOR', '105000', 6),
('106001', 'APLICAR O DIAGNÓSTICO DE MATURIDADE', '106000', 8),
('201001', 'MAPEAR AS ATIVIDADES DE TRATAMENTO DE CADA ÁREA', '201000', 24),
('202001', 'REVISAR A POLÍTICA DE PRIVACIDADE', '202000', 8),
('203001', 'REVISAR AS CLÁUSULAS DE PROTEÇÃO DE DADOS DOS CONTRATOS', '203000', 12),
('204001', 'AVALIAR OS OPERADORES E FORNECEDORES', '204000', 10),
('301001', 'EXECUTAR OS PLANOS DE AÇÃO DAS ÁREAS', '301000', 40),
('401001', 'REVISAR O PROGRAMA A CADA SEMESTRE', '401000', 6),
('501001', 'ENTREGAR O RELATÓRIO FINAL DO PROGRAMA', '501000', 4);
