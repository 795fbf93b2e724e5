-- Banco do exercício da suíte VORA (WIN1252, dialeto 3).
--
-- O banco é criado vazio com DEFAULT CHARACTER SET WIN1252 e este script cria os objetos,
-- de cima para baixo: tabelas (cada uma seguida dos seus índices), a visão VIEWLIQ e os
-- procedimentos selecionáveis CONCILIA_TC e CALCULA_APAGAR.
--
-- Convenções: dinheiro NUMERIC(15,2), quantidades NUMERIC(15,3), datas DATE, marcas CHAR(1)
-- ("S"/"N", "A"/"S"...), códigos em VARCHAR (sem brancos de preenchimento, para que as
-- concatenações PODER||ORGAO e as comparações com literais funcionem como texto).
-- Comentários só em linhas que começam com dois hífens, sem ponto e vírgula.
-- Organizado por área e, dentro dela, por tabela: para acrescentar uma coluna basta editar a
-- tabela (a demonstração, suite/vora-demo, só preenche as colunas que conhece).

-- =========================================================================================
-- Entidades e cliente
-- =========================================================================================

-- Entidades contábeis. CODAUDESP é o código da unidade gestora no tribunal (inteiro, para
-- que CODAUDESP = 123 funcione sem aspas). TIPO: 1 prefeitura, 2 câmara, outros.
CREATE TABLE TABEMPRESA (
  EMPRESA        INTEGER NOT NULL,
  NOME           VARCHAR(80),
  CODAUDESP      INTEGER,
  TIPO           INTEGER,
  CNPJ           VARCHAR(18),
  NOME_AUTORID   VARCHAR(80),
  CPF_AUTORID    VARCHAR(14),
  CONSTRAINT PK_TABEMPRESA PRIMARY KEY (EMPRESA)
);
CREATE INDEX IX_TABEMPRESA_CODAUDESP ON TABEMPRESA (CODAUDESP);

-- O cliente da instalação (uma linha). MEXER é o exercício com quatro dígitos.
CREATE TABLE CADCLI (
  CODCLI         INTEGER NOT NULL,
  MEXER          VARCHAR(4),
  CLNT1          VARCHAR(80),
  ENDERE         VARCHAR(80),
  CIDADE         VARCHAR(40),
  UF             CHAR(2),
  CEP            VARCHAR(9),
  CGC            VARCHAR(18),
  CONSTRAINT PK_CADCLI PRIMARY KEY (CODCLI)
);

-- =========================================================================================
-- Estrutura do orçamento
-- =========================================================================================

-- Poderes ("01" Legislativo, "02" Executivo).
CREATE TABLE TABPODER (
  PODER          VARCHAR(2) NOT NULL,
  NOME           VARCHAR(80),
  CONSTRAINT PK_TABPODER PRIMARY KEY (PODER)
);

-- Órgãos: o código do órgão no tribunal é PODER||ORGAO (quatro dígitos).
CREATE TABLE TABORGAO (
  PODER          VARCHAR(2) NOT NULL,
  ORGAO          VARCHAR(2) NOT NULL,
  NOME           VARCHAR(100),
  CONSTRAINT PK_TABORGAO PRIMARY KEY (PODER, ORGAO)
);

-- Unidades orçamentárias. CODLO = PODER||ORGAO||UNIDADE (chave local).
CREATE TABLE TABUNIDADE (
  CODLO          VARCHAR(10) NOT NULL,
  PODER          VARCHAR(2),
  ORGAO          VARCHAR(2),
  UNIDADE        VARCHAR(4),
  NOME           VARCHAR(100),
  DT_INSERIR     DATE,
  CONSTRAINT PK_TABUNIDADE PRIMARY KEY (CODLO)
);
CREATE INDEX IX_TABUNIDADE_PODER ON TABUNIDADE (PODER, ORGAO);

-- Programas do orçamento.
CREATE TABLE TABPROGRAMA (
  PROGRAMA       VARCHAR(4) NOT NULL,
  NOME           VARCHAR(100),
  OBJETIVO       VARCHAR(2000),
  DT_INSERIR     DATE,
  CONSTRAINT PK_TABPROGRAMA PRIMARY KEY (PROGRAMA)
);

-- Projetos e atividades. TIPO: "1" projeto, "2" atividade, "3"/"4" operações especiais.
-- INDICADOR e UNIDADE (de medida) alimentam as metas físicas da LDO.
CREATE TABLE TABPROJATIV (
  PROJATIV       VARCHAR(4) NOT NULL,
  NOME           VARCHAR(255),
  TIPO           CHAR(1),
  INDICADOR      VARCHAR(100),
  UNIDADE        VARCHAR(10),
  DT_INSERIR     DATE,
  CONSTRAINT PK_TABPROJATIV PRIMARY KEY (PROJATIV)
);

-- Naturezas da despesa. CATEC pontuado ("3.1.90.11.00") e suas partes, a conta contábil
-- da natureza é 3||CATEGORIA||GRUPO||MODALIDADE||ELEMENTO||DESDOBRO.
CREATE TABLE TABCATEC (
  CATEC          VARCHAR(20) NOT NULL,
  NOME           VARCHAR(255),
  CATEGORIA      VARCHAR(1),
  GRUPO          VARCHAR(1),
  MODALIDADE     VARCHAR(2),
  ELEMENTO       VARCHAR(2),
  DESDOBRO       VARCHAR(2),
  CONSTRAINT PK_TABCATEC PRIMARY KEY (CATEC)
);

-- Fontes de recurso locais e o código correspondente do tribunal.
CREATE TABLE FONCODIGO (
  FONCODIGO      VARCHAR(4) NOT NULL,
  FONCODIGODESC  VARCHAR(250),
  TIPO           CHAR(1),
  FONCODIGOTCE   VARCHAR(4),
  CONSTRAINT PK_FONCODIGO PRIMARY KEY (FONCODIGO)
);

-- =========================================================================================
-- Despesa orçada: orçamento, fichas, alterações, decretos, cronograma
-- =========================================================================================

-- Linhas do orçamento aprovado (LOA).
CREATE TABLE DESORC (
  ID             INTEGER NOT NULL,
  EMPRESA        INTEGER,
  PODER          VARCHAR(2),
  ORGAO          VARCHAR(2),
  UNIDADE        VARCHAR(4),
  CODLO          VARCHAR(10),
  FUNCAO         VARCHAR(2),
  SUBFUNCAO      VARCHAR(3),
  PROGRAMA       VARCHAR(4),
  PROJATIV       VARCHAR(4),
  CATEC          VARCHAR(20),
  DOTAC          NUMERIC(15,2),
  CONSTRAINT PK_DESORC PRIMARY KEY (ID)
);
CREATE INDEX IX_DESORC_EMPRESA ON DESORC (EMPRESA);
CREATE INDEX IX_DESORC_PODER ON DESORC (PODER);
CREATE INDEX IX_DESORC_CODLO ON DESORC (CODLO);
CREATE INDEX IX_DESORC_PROGRAMA ON DESORC (PROGRAMA);
CREATE INDEX IX_DESORC_PROJATIV ON DESORC (PROJATIV);

-- Fichas da despesa (dotações). EXTRA "N" orçamentária, "S" extraorçamentária (BALCO diz
-- a conta: 3211... restos a pagar, 3237... consignações). COD_TCE é copiado de BALCO_TCE
-- uma vez pelo programa quando nenhuma ficha o tem.
CREATE TABLE DESDIS (
  FICHA          INTEGER NOT NULL,
  EMPRESA        INTEGER,
  PODER          VARCHAR(2),
  ORGAO          VARCHAR(2),
  UNIDADE        VARCHAR(4),
  CODLO          VARCHAR(10),
  FUNCAO         VARCHAR(2),
  SUBFUNCAO      VARCHAR(3),
  PROGRAMA       VARCHAR(4),
  PROJATIV       VARCHAR(4),
  ACAO           VARCHAR(4),
  CATEC          VARCHAR(20),
  CATEGORIA      VARCHAR(1),
  GRUPO          VARCHAR(1),
  MODALIDADE     VARCHAR(2),
  ELEMENTO       VARCHAR(2),
  DESDOBRO       VARCHAR(2),
  FONCODIGO      VARCHAR(4),
  DOTAC          NUMERIC(15,2),
  EXTRA          CHAR(1),
  BALCO          VARCHAR(18),
  BALCO_TCE      VARCHAR(18),
  COD_TCE        VARCHAR(18),
  DT_INSERIR     DATE,
  CONSTRAINT PK_DESDIS PRIMARY KEY (FICHA)
);
CREATE INDEX IX_DESDIS_EMPRESA ON DESDIS (EMPRESA);
CREATE INDEX IX_DESDIS_PROGRAMA ON DESDIS (PROGRAMA);
CREATE INDEX IX_DESDIS_PROJATIV ON DESDIS (PROJATIV);
CREATE INDEX IX_DESDIS_DT_INSERIR ON DESDIS (DT_INSERIR);
CREATE INDEX IX_DESDIS_BALCO ON DESDIS (BALCO);

-- Decretos de alteração orçamentária.
CREATE TABLE CADDECRETO (
  DECRETO        VARCHAR(16) NOT NULL,
  DTLAN          DATE,
  HISTORICO      VARCHAR(1000),
  CONSTRAINT PK_CADDECRETO PRIMARY KEY (DECRETO)
);

-- Alterações das fichas. IE: "1" suplementação/redução, "2" especial, "3" extraordinário,
-- "4" transposição, "5" remanejamento, "8"/"9" outros. VALOR negativo numa redução.
CREATE TABLE DESALD (
  ID             INTEGER NOT NULL,
  FICHA          INTEGER,
  IE             VARCHAR(2),
  DECRETO        VARCHAR(16),
  DTLAN          DATE,
  VALOR          NUMERIC(15,2),
  CONSTRAINT PK_DESALD PRIMARY KEY (ID)
);
CREATE INDEX IX_DESALD_FICHA ON DESALD (FICHA);
CREATE INDEX IX_DESALD_DTLAN ON DESALD (DTLAN);
CREATE INDEX IX_DESALD_DECRETO ON DESALD (DECRETO);

-- Cronograma de desembolso por unidade e ação.
CREATE TABLE CRODES (
  ID             INTEGER NOT NULL,
  EMPRESA        INTEGER,
  PODER          VARCHAR(2),
  ORGAO          VARCHAR(2),
  UNIDADE        VARCHAR(4),
  CODLO          VARCHAR(10),
  PROJATIV       VARCHAR(4),
  ANO            INTEGER,
  TAG            VARCHAR(10),
  VINCODIGO      INTEGER,
  VINGRUPO       INTEGER,
  FONGRUPO       VARCHAR(4),
  FONCODIGO      VARCHAR(4),
  CATEGORIA      VARCHAR(1),
  GRUPO          VARCHAR(1),
  VDOTACAO       NUMERIC(15,2),
  VJANEIRO       NUMERIC(15,2),
  VFEVEREIRO     NUMERIC(15,2),
  VMARCO         NUMERIC(15,2),
  VABRIL         NUMERIC(15,2),
  VMAIO          NUMERIC(15,2),
  VJUNHO         NUMERIC(15,2),
  VJULHO         NUMERIC(15,2),
  VAGOSTO        NUMERIC(15,2),
  VSETEMBRO      NUMERIC(15,2),
  VOUTUBRO       NUMERIC(15,2),
  VNOVEMBRO      NUMERIC(15,2),
  VDEZEMBRO      NUMERIC(15,2),
  TOTAL_MES      NUMERIC(15,2),
  CONSTRAINT PK_CRODES PRIMARY KEY (ID)
);

-- =========================================================================================
-- Receita orçada: itens, orçamento, fichas, alterações da previsão, metas
-- =========================================================================================

-- Itens da receita. CODRE pontuado com dez dígitos, "1112.02.00.00"; o TCM lê os oito primeiros.
CREATE TABLE RECTAB (
  CODRE          VARCHAR(13) NOT NULL,
  NOMRE          VARCHAR(60),
  CONSTRAINT PK_RECTAB PRIMARY KEY (CODRE)
);

-- Previsão aprovada por entidade e item.
CREATE TABLE RECORC (
  ID             INTEGER NOT NULL,
  EMPRESA        INTEGER,
  CODRE          VARCHAR(13),
  TOTOR          NUMERIC(15,2),
  CONSTRAINT PK_RECORC PRIMARY KEY (ID)
);
CREATE INDEX IX_RECORC_CODRE ON RECORC (CODRE);

-- Fichas da receita. COD_TCE é o código do item no tribunal, EXP_TCE marca o envio.
CREATE TABLE RECDIS (
  FICHA          INTEGER NOT NULL,
  EMPRESA        INTEGER,
  CODRE          VARCHAR(13),
  EXTRA          CHAR(1),
  TOTOR          NUMERIC(15,2),
  BALCO          VARCHAR(6),
  BALCO_TCE      VARCHAR(18),
  COD_TCE        VARCHAR(18),
  EXP_TCE        CHAR(1),
  CONSTRAINT PK_RECDIS PRIMARY KEY (FICHA)
);
CREATE INDEX IX_RECDIS_EMPRESA ON RECDIS (EMPRESA);
CREATE INDEX IX_RECDIS_CODRE ON RECDIS (CODRE);

-- Atualizações da previsão da receita (positivas ou negativas).
CREATE TABLE RECALP (
  ID             INTEGER NOT NULL,
  FICHA          INTEGER,
  DTLAN          DATE,
  VALOR          NUMERIC(15,2),
  HISTORICO      VARCHAR(200),
  CONSTRAINT PK_RECALP PRIMARY KEY (ID)
);
CREATE INDEX IX_RECALP_FICHA ON RECALP (FICHA);
CREATE INDEX IX_RECALP_DTLAN ON RECALP (DTLAN);

-- Metas mensais de arrecadação: P* percentual, V* valor do mês.
CREATE TABLE PREREC (
  ID             INTEGER NOT NULL,
  CODRE          VARCHAR(13),
  FICHA          INTEGER,
  ANO            INTEGER,
  TOTAL          NUMERIC(15,2),
  TOTALCALC      NUMERIC(15,2),
  PJANEIRO       NUMERIC(9,4),
  VJANEIRO       NUMERIC(15,2),
  PFEVEREIRO     NUMERIC(9,4),
  VFEVEREIRO     NUMERIC(15,2),
  PMARCO         NUMERIC(9,4),
  VMARCO         NUMERIC(15,2),
  PABRIL         NUMERIC(9,4),
  VABRIL         NUMERIC(15,2),
  PMAIO          NUMERIC(9,4),
  VMAIO          NUMERIC(15,2),
  PJUNHO         NUMERIC(9,4),
  VJUNHO         NUMERIC(15,2),
  PJULHO         NUMERIC(9,4),
  VJULHO         NUMERIC(15,2),
  PAGOSTO        NUMERIC(9,4),
  VAGOSTO        NUMERIC(15,2),
  PSETEMBRO      NUMERIC(9,4),
  VSETEMBRO      NUMERIC(15,2),
  POUTUBRO       NUMERIC(9,4),
  VOUTUBRO       NUMERIC(15,2),
  PNOVEMBRO      NUMERIC(9,4),
  VNOVEMBRO      NUMERIC(15,2),
  PDEZEMBRO      NUMERIC(9,4),
  VDEZEMBRO      NUMERIC(15,2),
  CONSTRAINT PK_PREREC PRIMARY KEY (ID)
);
CREATE INDEX IX_PREREC_CODRE ON PREREC (CODRE);

-- =========================================================================================
-- Planejamento: PPA (plano e leis de alteração) e LDO
-- =========================================================================================

-- O plano (MODULO "PPA", TIPO_LANC "NV"), a LDO (MODULO "LDO") e as leis que os alteram
-- (TIPO_LANC "AL"), cada uma em vigor a partir de DTINIALT.
CREATE TABLE PPA_CADASTRO (
  CODLEI         INTEGER NOT NULL,
  MODULO         VARCHAR(3),
  TIPO_LANC      VARCHAR(2),
  LEI            VARCHAR(36),
  DESCRICAO      VARCHAR(200),
  ANOINI         INTEGER,
  ANOFIM         INTEGER,
  DTINIALT       DATE,
  DTENVIO        DATE,
  DTAPROV        DATE,
  DTPUBL         DATE,
  CONSTRAINT PK_PPA_CADASTRO PRIMARY KEY (CODLEI)
);
CREATE INDEX IX_PPA_CADASTRO_DTINIALT ON PPA_CADASTRO (DTINIALT);

-- Programas do plano: "NV" do plano base, "IN" incluídos pela lei CODLEI. PPA e LDO
-- marcam ("S") os instrumentos a que o programa pertence.
CREATE TABLE PPA_PROGRAMA (
  CODPROG        INTEGER NOT NULL,
  PROGRAMA       VARCHAR(4),
  JUSTIF         VARCHAR(2000),
  TIPO_LANC      VARCHAR(2),
  CODLEI         INTEGER,
  PPA            CHAR(1),
  LDO            CHAR(1),
  CONSTRAINT PK_PPA_PROGRAMA PRIMARY KEY (CODPROG)
);
CREATE INDEX IX_PPA_PROGRAMA_PROGRAMA ON PPA_PROGRAMA (PROGRAMA);

-- Alterações de programas por lei (SITUACAO "EX" exclui, "AL" altera).
CREATE TABLE PPA_PROGALT (
  ID             INTEGER NOT NULL,
  CODPROG        INTEGER,
  CODLEI         INTEGER,
  SITUACAO       VARCHAR(2),
  CONSTRAINT PK_PPA_PROGALT PRIMARY KEY (ID)
);
CREATE INDEX IX_PPA_PROGALT_CODPROG ON PPA_PROGALT (CODPROG);

-- Ações dos programas com os valores dos quatro anos do plano.
CREATE TABLE PPA_ACOES (
  CODACAO        INTEGER NOT NULL,
  CODPROG        INTEGER,
  PROJATIV       VARCHAR(4),
  EMPRESA        INTEGER,
  PODER          VARCHAR(2),
  ORGAO          VARCHAR(2),
  UNIDADE        VARCHAR(4),
  ANO1           NUMERIC(15,2),
  ANO2           NUMERIC(15,2),
  ANO3           NUMERIC(15,2),
  ANO4           NUMERIC(15,2),
  TIPO_LANC      VARCHAR(2),
  CODLEI         INTEGER,
  CONSTRAINT PK_PPA_ACOES PRIMARY KEY (CODACAO)
);
CREATE INDEX IX_PPA_ACOES_CODPROG ON PPA_ACOES (CODPROG);
CREATE INDEX IX_PPA_ACOES_PROJATIV ON PPA_ACOES (PROJATIV);

-- Alterações de ações por lei: "EX" exclui, senão ANO1..ANO4 somam ao valor da ação.
CREATE TABLE PPA_ACAOALT (
  ID             INTEGER NOT NULL,
  CODACAO        INTEGER,
  CODLEI         INTEGER,
  SITUACAO       VARCHAR(2),
  ANO1           NUMERIC(15,2),
  ANO2           NUMERIC(15,2),
  ANO3           NUMERIC(15,2),
  ANO4           NUMERIC(15,2),
  CONSTRAINT PK_PPA_ACAOALT PRIMARY KEY (ID)
);
CREATE INDEX IX_PPA_ACAOALT_CODACAO ON PPA_ACAOALT (CODACAO);

-- Indicadores dos programas.
CREATE TABLE PPA_METAS (
  CODMETA        INTEGER NOT NULL,
  CODPROG        INTEGER,
  DESCRICAO      VARCHAR(255),
  UNIDADE        VARCHAR(10),
  INDICER        NUMERIC(15,2),
  INDICEF        NUMERIC(15,2),
  ANO1           NUMERIC(15,2),
  ANO2           NUMERIC(15,2),
  ANO3           NUMERIC(15,2),
  ANO4           NUMERIC(15,2),
  TIPO_LANC      VARCHAR(2),
  CODLEI         INTEGER,
  CONSTRAINT PK_PPA_METAS PRIMARY KEY (CODMETA)
);
CREATE INDEX IX_PPA_METAS_CODPROG ON PPA_METAS (CODPROG);

-- Alterações de indicadores por lei (somam aos índices e anos do indicador).
CREATE TABLE PPA_METAALT (
  ID             INTEGER NOT NULL,
  CODMETA        INTEGER,
  CODLEI         INTEGER,
  SITUACAO       VARCHAR(2),
  INDICER        NUMERIC(15,2),
  INDICEF        NUMERIC(15,2),
  ANO1           NUMERIC(15,2),
  ANO2           NUMERIC(15,2),
  ANO3           NUMERIC(15,2),
  ANO4           NUMERIC(15,2),
  CONSTRAINT PK_PPA_METAALT PRIMARY KEY (ID)
);
CREATE INDEX IX_PPA_METAALT_CODMETA ON PPA_METAALT (CODMETA);

-- Texto dos programas no módulo PPA/LDO (sem DT_INSERIR: a pesquisa de programas lê a
-- coluna sem qualificar e ela precisa ser a de TABPROGRAMA).
CREATE TABLE PPATABPROGRAMAS (
  PROGRAMA       VARCHAR(4) NOT NULL,
  NOME           VARCHAR(100),
  OBJETIVOS      VARCHAR(2000),
  PUBLICO_ALVO   VARCHAR(200),
  CONSTRAINT PK_PPATABPROGRAMAS PRIMARY KEY (PROGRAMA)
);

-- =========================================================================================
-- Contabilidade: plano do tribunal, diário, plano da suíte
-- =========================================================================================

-- Plano de contas ligado ao elenco do tribunal. TIPO "S" sintética, "A" analítica,
-- N1..N10 são as contas-título superiores. CODIGO_TCE e SEQ_TCE (texto decimal) fazem o
-- relacionamento com o elenco do tribunal.
CREATE TABLE CONPLA_TCE (
  BALCO          VARCHAR(18) NOT NULL,
  TITCO          VARCHAR(90),
  TIPO           CHAR(1),
  GRUPO          CHAR(1),
  D_C            CHAR(1),
  N1             VARCHAR(18),
  N2             VARCHAR(18),
  N3             VARCHAR(18),
  N4             VARCHAR(18),
  N5             VARCHAR(18),
  N6             VARCHAR(18),
  N7             VARCHAR(18),
  N8             VARCHAR(18),
  N9             VARCHAR(18),
  N10            VARCHAR(18),
  CODIGO_TCE     VARCHAR(20),
  SEQ_TCE        VARCHAR(10),
  CREDIT         NUMERIC(15,2),
  DEBIT          NUMERIC(15,2),
  SALDO          NUMERIC(15,2),
  ESPECIFIC      VARCHAR(60),
  FUNCAO         VARCHAR(60),
  USUARIO        VARCHAR(20),
  CONSTRAINT PK_CONPLA_TCE PRIMARY KEY (BALCO)
);
CREATE INDEX IX_CONPLA_TCE_TIPO ON CONPLA_TCE (TIPO);
CREATE INDEX IX_CONPLA_TCE_N6 ON CONPLA_TCE (N6);

-- Diário contábil. UG é a entidade (TABEMPRESA.EMPRESA), IE o tipo do lançamento:
-- 1 abertura, 2 a 31 movimento do exercício, 32 em diante encerramento.
CREATE TABLE CONDIA_TCE (
  ID             INTEGER NOT NULL,
  UG             INTEGER,
  BALCO          VARCHAR(18),
  DATAE          DATE,
  IE             INTEGER,
  DEBIT          NUMERIC(15,2),
  CREDI          NUMERIC(15,2),
  HISTORICO      VARCHAR(200),
  CONSTRAINT PK_CONDIA_TCE PRIMARY KEY (ID)
);
CREATE INDEX IX_CONDIA_TCE_BALCO ON CONDIA_TCE (BALCO, DATAE);
CREATE INDEX IX_CONDIA_TCE_DATAE ON CONDIA_TCE (DATAE);
CREATE INDEX IX_CONDIA_TCE_UG ON CONDIA_TCE (UG);

-- Plano de contas da suíte (código de seis dígitos), geral.
CREATE TABLE CONPLA (
  BALCO          VARCHAR(6) NOT NULL,
  TITCO          VARCHAR(50),
  TIPO           CHAR(1),
  D_C            CHAR(1),
  BALCO_TCE      VARCHAR(18),
  CONSTRAINT PK_CONPLA PRIMARY KEY (BALCO)
);

-- Plano de contas da suíte por entidade, com a data a partir da qual a conta é enviada.
CREATE TABLE CONPLA_VORA (
  EMPRESA        INTEGER NOT NULL,
  BALCO          VARCHAR(6) NOT NULL,
  TITCO          VARCHAR(50),
  D_C            CHAR(1),
  DT_INSERIR     DATE,
  CONSTRAINT PK_CONPLA_VORA PRIMARY KEY (EMPRESA, BALCO)
);

-- =========================================================================================
-- Tesouraria: bancos, contas correntes e caixa, movimento de caixa, transferências
-- =========================================================================================

CREATE TABLE BANCOS (
  BANCO          VARCHAR(3) NOT NULL,
  NOME           VARCHAR(60),
  CONSTRAINT PK_BANCOS PRIMARY KEY (BANCO)
);

-- Contas correntes e caixa. BANCO "000" (ou nulo) para o caixa, BALCO é a conta da suíte,
-- BALCO_TCE a conta de CONPLA_TCE, DT_INSERIR o mês a partir do qual a conta é enviada.
CREATE TABLE DESCON (
  CONTA          VARCHAR(12) NOT NULL,
  EMPRESA        INTEGER,
  BANCO          VARCHAR(3),
  AGENCIA        VARCHAR(6),
  RECUR          VARCHAR(16),
  NOME_COMPLETO  VARCHAR(80),
  BALCO          VARCHAR(6),
  BALCO_TCE      VARCHAR(18),
  FONCODIGO      VARCHAR(4),
  DT_INSERIR     DATE,
  CONSTRAINT PK_DESCON PRIMARY KEY (CONTA)
);
CREATE INDEX IX_DESCON_BALCO_TCE ON DESCON (BALCO_TCE);
CREATE INDEX IX_DESCON_EMPRESA ON DESCON (EMPRESA);

-- Movimento de caixa e bancos (livro da tesouraria) com a conciliação.
CREATE TABLE ORDCAI (
  REG            INTEGER NOT NULL,
  CONTA          VARCHAR(12),
  DTLAN          DATE,
  CHEQN          VARCHAR(20),
  NOME           VARCHAR(100),
  CREDI          NUMERIC(15,2),
  DEBIT          NUMERIC(15,2),
  CONCILIADO     CHAR(1),
  DTCONCILIA     DATE,
  ORIGEM         VARCHAR(20),
  CONSTRAINT PK_ORDCAI PRIMARY KEY (REG)
);
CREATE INDEX IX_ORDCAI_CONTA ON ORDCAI (CONTA, DTLAN);
CREATE INDEX IX_ORDCAI_DTCONCILIA ON ORDCAI (DTCONCILIA);
-- O movimento do mês sem uma conta dada (conciliação, movimento bancário) filtra só a data.
CREATE INDEX IX_ORDCAI_DTLAN ON ORDCAI (DTLAN);

-- Transferências entre contas. TIPODOCFINAN: 1 outros, 2 cheque, 3 TED/DOC, 5 débito,
-- 6 ordem bancária.
CREATE TABLE TRANSFERENCIA (
  NTRANSF        INTEGER NOT NULL,
  DTLAN          DATE,
  CONTAORIGEM    VARCHAR(12),
  CONTADESTINO   VARCHAR(12),
  VALOR          NUMERIC(15,2),
  NOME           VARCHAR(100),
  CHEQN          VARCHAR(20),
  TIPODOCFINAN   INTEGER,
  CONSTRAINT PK_TRANSFERENCIA PRIMARY KEY (NTRANSF)
);
CREATE INDEX IX_TRANSFERENCIA_DTLAN ON TRANSFERENCIA (DTLAN);
CREATE INDEX IX_TRANSFERENCIA_CONTAORIGEM ON TRANSFERENCIA (CONTAORIGEM);

-- =========================================================================================
-- Execução da despesa: fornecedores, empenhos, notas, ordens de pagamento, rateio, receita
-- =========================================================================================

-- Fornecedores e credores. INSMF: CPF ou CNPJ, com ou sem pontuação.
CREATE TABLE DESFOR (
  CODIF          INTEGER NOT NULL,
  NOME           VARCHAR(80),
  INSMF          VARCHAR(18),
  ENDERECO       VARCHAR(80),
  CIDADE         VARCHAR(40),
  CONSTRAINT PK_DESFOR PRIMARY KEY (CODIF)
);

-- Empenhos e seus movimentos. Reforço: REFORCO "S" (valor positivo). Anulação: valor
-- negativo com PKEMPA apontando a linha anulada. TPEM "OR" ordinário, "GL" global,
-- "ES" estimativo. Restos a pagar: ANO_RESTO, FRC, CFPRO_ANT, CATEC_ANT, CODLO_ANT.
CREATE TABLE DESPES (
  PKEMP          INTEGER NOT NULL,
  PKEMPA         INTEGER,
  NEMPG          INTEGER,
  FICHA          INTEGER,
  CODIF          INTEGER,
  DATAE          DATE,
  VADEM          NUMERIC(15,2),
  REFORCO        CHAR(1),
  TPEM           VARCHAR(2),
  SUBEM          INTEGER,
  CATEC          VARCHAR(20),
  PRODU          VARCHAR(1000),
  PROCLIC        VARCHAR(20),
  PROC           VARCHAR(20),
  CONTRATO       VARCHAR(16),
  VINGRUPO       INTEGER,
  VINCODIGO      INTEGER,
  ANO_RESTO      INTEGER,
  FRC            VARCHAR(4),
  CFPRO_ANT      VARCHAR(20),
  CATEC_ANT      VARCHAR(20),
  CODLO_ANT      VARCHAR(10),
  CONSTRAINT PK_DESPES PRIMARY KEY (PKEMP)
);
CREATE INDEX IX_DESPES_FICHA ON DESPES (FICHA);
CREATE INDEX IX_DESPES_NEMPG ON DESPES (NEMPG);
CREATE INDEX IX_DESPES_DATAE ON DESPES (DATAE);
CREATE INDEX IX_DESPES_PKEMPA ON DESPES (PKEMPA);
CREATE INDEX IX_DESPES_CONTRATO ON DESPES (CONTRATO);
CREATE INDEX IX_DESPES_CODIF ON DESPES (CODIF);
CREATE INDEX IX_DESPES_VINCULO ON DESPES (VINGRUPO, VINCODIGO);

-- Notas fiscais (liquidações) dos empenhos. NOTA "000000000000" = liquidação sem nota.
CREATE TABLE NOTA (
  IDNOTA         INTEGER NOT NULL,
  PKEMP          INTEGER,
  NOTA           VARCHAR(12),
  SERIE          VARCHAR(5),
  DTLAN          DATE,
  VALOR          NUMERIC(15,2),
  CONSTRAINT PK_NOTA PRIMARY KEY (IDNOTA)
);
CREATE INDEX IX_NOTA_PKEMP ON NOTA (PKEMP);
CREATE INDEX IX_NOTA_DTLAN ON NOTA (DTLAN);

-- Ordens de pagamento. COMP "S" quando paga (compensada) em DTPAG. Não tem coluna ID:
-- a verificação do rateio lê ID sem qualificar e ele precisa ser o de RATEIO_PAGAMENTO.
CREATE TABLE ORDPAG (
  ORDPG          INTEGER NOT NULL,
  EMPRESA        INTEGER,
  CONTA          VARCHAR(12),
  DTEMI          DATE,
  DTPAG          DATE,
  VALOR          NUMERIC(15,2),
  CHEQN          VARCHAR(20),
  COMP           CHAR(1),
  CODIF          INTEGER,
  HISTORICO      VARCHAR(200),
  CONSTRAINT PK_ORDPAG PRIMARY KEY (ORDPG)
);
CREATE INDEX IX_ORDPAG_DTPAG ON ORDPAG (DTPAG);

-- Rateio de cada pagamento entre os empenhos pagos.
CREATE TABLE RATEIO_PAGAMENTO (
  ID             INTEGER NOT NULL,
  ORDPG          INTEGER,
  ORDPGSEQ       INTEGER,
  PKEMP          INTEGER,
  NEMPG          INTEGER,
  NUMSUB         INTEGER,
  DTLAN          DATE,
  VALOR          NUMERIC(15,2),
  CONTA          VARCHAR(12),
  CHEQN          VARCHAR(20),
  CONSTRAINT PK_RATEIO_PAGAMENTO PRIMARY KEY (ID)
);
CREATE INDEX IX_RATEIO_PAGAMENTO_ORDPG ON RATEIO_PAGAMENTO (ORDPG);
CREATE INDEX IX_RATEIO_PAGAMENTO_PKEMP ON RATEIO_PAGAMENTO (PKEMP);
CREATE INDEX IX_RATEIO_PAGAMENTO_DTLAN ON RATEIO_PAGAMENTO (DTLAN);
CREATE INDEX IX_RATEIO_PAGAMENTO_NEMPG ON RATEIO_PAGAMENTO (NEMPG, DTLAN);
CREATE INDEX IX_RATEIO_PAGAMENTO_CONTA ON RATEIO_PAGAMENTO (CONTA);

-- Lançamentos da receita (arrecadação). PKEMP/NUMSUB ligam a retenção ao empenho pago.
CREATE TABLE RECEIT (
  PKREC          INTEGER NOT NULL,
  FICHA          INTEGER,
  CONTA          VARCHAR(12),
  DTLAN          DATE,
  VAREC          NUMERIC(15,2),
  PKEMP          INTEGER,
  NUMSUB         INTEGER,
  HISTORICO      VARCHAR(200),
  CONSTRAINT PK_RECEIT PRIMARY KEY (PKREC)
);
CREATE INDEX IX_RECEIT_DTLAN ON RECEIT (DTLAN);
CREATE INDEX IX_RECEIT_FICHA ON RECEIT (FICHA);
CREATE INDEX IX_RECEIT_PKEMP ON RECEIT (PKEMP);
CREATE INDEX IX_RECEIT_CONTA ON RECEIT (CONTA);

-- =========================================================================================
-- Compras, contratos, convênios e obras
-- =========================================================================================

-- Materiais e serviços do almoxarifado.
CREATE TABLE CADEST (
  CADPRO         VARCHAR(12) NOT NULL,
  DISC1          VARCHAR(200),
  UNID1          VARCHAR(5),
  CONSTRAINT PK_CADEST PRIMARY KEY (CADPRO)
);

-- Processos licitatórios. PROCLIC é o número informado ao tribunal ("12/2013").
CREATE TABLE CADLIC (
  NUMLIC         INTEGER NOT NULL,
  PROCLIC        VARCHAR(20),
  MODLIC         VARCHAR(4),
  DISCR7         VARCHAR(40),
  DTPUB          DATE,
  NROPUBL        VARCHAR(40),
  NOMPUBL        VARCHAR(80),
  DISCR          VARCHAR(1000),
  NUMPRO         VARCHAR(20),
  DATAE          DATE,
  VALOR          NUMERIC(15,2),
  DTADJ          DATE,
  DTHOM          DATE,
  CONSTRAINT PK_CADLIC PRIMARY KEY (NUMLIC)
);
CREATE INDEX IX_CADLIC_DTHOM ON CADLIC (DTHOM);
CREATE INDEX IX_CADLIC_DTPUB ON CADLIC (DTPUB);
CREATE INDEX IX_CADLIC_PROCLIC ON CADLIC (PROCLIC);

-- Itens e cotações dos processos (SUBEM = 1 marca a cotação vencedora).
CREATE TABLE CADPRO (
  ID             INTEGER NOT NULL,
  NUMLIC         INTEGER,
  CADPRO         VARCHAR(12),
  CODIF          INTEGER,
  ITEM           INTEGER,
  QUAN1          NUMERIC(15,3),
  VAUN1          NUMERIC(15,2),
  SUBEM          INTEGER,
  CONSTRAINT PK_CADPRO PRIMARY KEY (ID)
);
CREATE INDEX IX_CADPRO_NUMLIC ON CADPRO (NUMLIC);

-- Participantes registrados dos processos. STATUS "A" habilitado.
CREATE TABLE PROLIC (
  NUMLIC         INTEGER NOT NULL,
  CODIF          INTEGER NOT NULL,
  NOME           VARCHAR(80),
  STATUS         CHAR(1),
  CONSTRAINT PK_PROLIC PRIMARY KEY (NUMLIC, CODIF)
);

-- Contratos. TIPOCO: 1 obras, 2 serviços, 3 compras, 4 locação, ... NUMOBRA liga à obra.
CREATE TABLE CONTRATOS (
  CODIGO         VARCHAR(16) NOT NULL,
  EMPRESA        INTEGER,
  NPROLI         VARCHAR(20),
  OBJETO         VARCHAR(500),
  CODIF          INTEGER,
  DTASSI         DATE,
  VIGENI         DATE,
  VIGENF         DATE,
  VEICPUB        VARCHAR(50),
  DTPUBL         DATE,
  VALCON         NUMERIC(15,2),
  TIPOCO         VARCHAR(2),
  FLEGAL         VARCHAR(100),
  NUMOBRA        VARCHAR(10),
  CONSTRAINT PK_CONTRATOS PRIMARY KEY (CODIGO)
);
CREATE INDEX IX_CONTRATOS_VIGENI ON CONTRATOS (VIGENI);
CREATE INDEX IX_CONTRATOS_NUMOBRA ON CONTRATOS (NUMOBRA);

-- Aditivos de contratos.
CREATE TABLE CONTRATOSADITAMENTO (
  ID             INTEGER NOT NULL,
  CONTRATO       VARCHAR(16),
  TERMO          VARCHAR(16),
  DESCRICAO      VARCHAR(200),
  DTLAN          DATE,
  DATAENCERRAMENTO DATE,
  VALOR          NUMERIC(15,2),
  CONSTRAINT PK_CONTRATOSADITAMENTO PRIMARY KEY (ID)
);
CREATE INDEX IX_CONTRATOSADITAMENTO_CONT ON CONTRATOSADITAMENTO (CONTRATO);
CREATE INDEX IX_CONTRATOSADITAMENTO_DTLAN ON CONTRATOSADITAMENTO (DTLAN);

-- Convênios. NOME é o papel do partícipe (CODIF), VINGRUPO/VINCODIGO ligam aos empenhos.
CREATE TABLE CADCONV (
  CONVENIO       VARCHAR(16) NOT NULL,
  NUMCONV        VARCHAR(16),
  EMPRESA        INTEGER,
  ESPECIF        VARCHAR(1000),
  DATA           DATE,
  DTVENC         DATE,
  LEGISLACAONUM  VARCHAR(100),
  VALOR          NUMERIC(15,2),
  DTPUB          DATE,
  CODIF          INTEGER,
  NOME           VARCHAR(40),
  VINGRUPO       INTEGER,
  VINCODIGO      INTEGER,
  CONSTRAINT PK_CADCONV PRIMARY KEY (CONVENIO)
);
CREATE INDEX IX_CADCONV_DATA ON CADCONV (DATA);

-- Aditivos de convênios.
CREATE TABLE CADCONVADITAMENTO (
  ID             INTEGER NOT NULL,
  CONVENIO       VARCHAR(16),
  TERMO          VARCHAR(16),
  DESCRICAO      VARCHAR(500),
  DTLAN          DATE,
  DATAENCERRAMENTO DATE,
  VALOR          NUMERIC(15,2),
  CONSTRAINT PK_CADCONVADITAMENTO PRIMARY KEY (ID)
);
CREATE INDEX IX_CADCONVADITAMENTO_DTLAN ON CADCONVADITAMENTO (DTLAN);

-- Fiscais de obras.
CREATE TABLE CADFISCAL (
  CODIGO         VARCHAR(10) NOT NULL,
  NOME           VARCHAR(50),
  CREA           VARCHAR(16),
  CPF            VARCHAR(14),
  CONSTRAINT PK_CADFISCAL PRIMARY KEY (CODIGO)
);

-- Obras e serviços de engenharia. TIPO começa pelo código do tipo de obra (25 a 32).
CREATE TABLE CADOBRA (
  NUMERO         VARCHAR(10) NOT NULL,
  EMPRESA        INTEGER,
  DATA           DATE,
  DESCRICAO      VARCHAR(1000),
  PRAZO          INTEGER,
  DATACON        DATE,
  DATAREC        DATE,
  DATAINI        DATE,
  SITUACAO       VARCHAR(2),
  VALOR          NUMERIC(15,2),
  NUMLIC         VARCHAR(36),
  JUSTIFICATIVA  VARCHAR(1000),
  CONTRATO       VARCHAR(1),
  LOCALIZACAO    VARCHAR(50),
  CEP            VARCHAR(9),
  BAIRRO         VARCHAR(50),
  FUNCAO         VARCHAR(10),
  TIPO           VARCHAR(40),
  UNIDADE        VARCHAR(10),
  QUANT          NUMERIC(15,3),
  CONSTRAINT PK_CADOBRA PRIMARY KEY (NUMERO)
);
CREATE INDEX IX_CADOBRA_DATA ON CADOBRA (DATA);
CREATE INDEX IX_CADOBRA_DATACON ON CADOBRA (DATACON);

-- Fiscais designados para cada obra.
CREATE TABLE CADOBRAFISCAL (
  NUMOBRA        VARCHAR(10) NOT NULL,
  NUMFISCAL      VARCHAR(10) NOT NULL,
  DTINI          DATE,
  DTFIM          DATE,
  CONSTRAINT PK_CADOBRAFISCAL PRIMARY KEY (NUMOBRA, NUMFISCAL)
);

-- Medições das obras.
CREATE TABLE CADOBRAMEDICAO (
  NUMOBRA        VARCHAR(10) NOT NULL,
  NUMMED         VARCHAR(10) NOT NULL,
  DTINI          DATE,
  DTFIM          DATE,
  DTMED          DATE,
  VALOR          NUMERIC(15,2),
  NOTA           VARCHAR(20),
  DTNOTA         DATE,
  NUMFISCAL1     VARCHAR(10),
  NUMFISCAL2     VARCHAR(10),
  CPF            VARCHAR(14),
  NOME           VARCHAR(100),
  CONSTRAINT PK_CADOBRAMEDICAO PRIMARY KEY (NUMOBRA, NUMMED)
);

-- =========================================================================================
-- Patrimônio, frota e almoxarifado
-- =========================================================================================

-- Destinos (locais) dos bens, com a unidade orçamentária e a entidade.
CREATE TABLE PT_CADPATD (
  CODIGO_DES     INTEGER NOT NULL,
  NOME_DES       VARCHAR(60),
  PODER_DES      VARCHAR(2),
  ORGAO_DES      VARCHAR(2),
  UNIDADE_DES    VARCHAR(4),
  EMPRESA_DES    INTEGER,
  CONSTRAINT PK_PT_CADPATD PRIMARY KEY (CODIGO_DES)
);

-- Setores, com o responsável e o destino.
CREATE TABLE PT_CADPATS (
  CODIGO_SET     INTEGER NOT NULL,
  NOME_SET       VARCHAR(60),
  RESPONSA_SET   VARCHAR(50),
  CODIGO_DES_SET INTEGER,
  CONSTRAINT PK_PT_CADPATS PRIMARY KEY (CODIGO_SET)
);

-- Bens patrimoniais.
CREATE TABLE PT_CADPAT (
  CODIGO_PAT         VARCHAR(15) NOT NULL,
  DATAE_PAT          DATE,
  CODIGO_TIP_PAT     INTEGER,
  DISCR_PAT          VARCHAR(200),
  NEMPG_PAT          INTEGER,
  CODIGO_SET_ATU_PAT INTEGER,
  CODIGO_CPL_PAT     VARCHAR(18),
  CONSTRAINT PK_PT_CADPAT PRIMARY KEY (CODIGO_PAT)
);
CREATE INDEX IX_PT_CADPAT_DATAE ON PT_CADPAT (DATAE_PAT);

-- Movimentos dos bens: incorporação, reavaliação, baixa (TIPO_MOV "B").
CREATE TABLE PT_MOVBEM (
  ID             INTEGER NOT NULL,
  CODIGO_PAT_MOV VARCHAR(15),
  TIPO_MOV       CHAR(1),
  DATA_MOV       DATE,
  VALOR_MOV      NUMERIC(15,2),
  CONSTRAINT PK_PT_MOVBEM PRIMARY KEY (ID)
);
CREATE INDEX IX_PT_MOVBEM_PAT ON PT_MOVBEM (CODIGO_PAT_MOV);

-- Destinos dos veículos e centros de custo do almoxarifado.
CREATE TABLE DESTINO (
  COD            INTEGER NOT NULL,
  NOME           VARCHAR(60),
  CONSTRAINT PK_DESTINO PRIMARY KEY (COD)
);

CREATE TABLE CENTROCUSTO (
  CODCCUSTO      INTEGER NOT NULL,
  NOME           VARCHAR(60),
  CONSTRAINT PK_CENTROCUSTO PRIMARY KEY (CODCCUSTO)
);

-- Veículos da frota. COMBUSTIVEL: G gasolina, A álcool, D diesel, F flex.
CREATE TABLE VEICULO (
  PLACA            VARCHAR(8) NOT NULL,
  MODELO           VARCHAR(50),
  COMBUSTIVEL      CHAR(1),
  RENAVAM          VARCHAR(20),
  CHASSI           VARCHAR(25),
  ANO              INTEGER,
  AQUISICAO        DATE,
  CODIGO_TIPO_VEI  INTEGER,
  CODIGO_MARCA_VEI INTEGER,
  CODIGO_BEM_PAR   VARCHAR(15),
  DESTINO          INTEGER,
  CONSTRAINT PK_VEICULO PRIMARY KEY (PLACA)
);

-- Requisições do almoxarifado e seus itens (combustível com a placa do veículo).
CREATE TABLE REQUI (
  REQUI          INTEGER NOT NULL,
  DTPAG          DATE,
  CODCCUSTO      INTEGER,
  CONSTRAINT PK_REQUI PRIMARY KEY (REQUI)
);
CREATE INDEX IX_REQUI_DTPAG ON REQUI (DTPAG);

CREATE TABLE ICADREQ (
  ID             INTEGER NOT NULL,
  REQUI          INTEGER,
  CADPRO         VARCHAR(12),
  PLACA          VARCHAR(8),
  QUAN2          NUMERIC(15,3),
  VATO2          NUMERIC(15,2),
  CODCCUSTO      INTEGER,
  CONSTRAINT PK_ICADREQ PRIMARY KEY (ID)
);
CREATE INDEX IX_ICADREQ_REQUI ON ICADREQ (REQUI);

-- =========================================================================================
-- Visão das liquidações
-- =========================================================================================

-- Uma liquidação é a nota (ou o documento sem nota, "000000000000") lançada no empenho.
CREATE VIEW VIEWLIQ (PKEMP, NEMPG, FICHA, DATAE, VADEM, NOTA) AS
  SELECT N.PKEMP, D.NEMPG, D.FICHA, N.DTLAN, N.VALOR, N.NOTA
  FROM NOTA N
  INNER JOIN DESPES D ON D.PKEMP = N.PKEMP;

-- =========================================================================================
-- Procedimentos selecionáveis
-- =========================================================================================

SET TERM ^ ;

-- Pendências da conciliação bancária na data, por conta com banco:
--   GRUPO 0  saldo conforme o extrato (saldo do livro menos depósitos não creditados mais
--            cheques não compensados), em SALDO
--   GRUPO 1  cheques e débitos do livro ainda não compensados no banco
--   GRUPO 2  depósitos do livro ainda não creditados pelo banco
--   GRUPO 3  débitos do banco ainda fora do livro (ORDCAI.ORIGEM 'EXTRATO', CREDI)
--   GRUPO 4  créditos do banco ainda fora do livro (ORDCAI.ORIGEM 'EXTRATO', DEBIT)
-- Nos itens, SALDO é o valor do próprio item (com sinal). Um lançamento está pendente na
-- data quando foi feito até ela e não foi conciliado até ela.
-- As cinco somas saem de uma só leitura, e o PLAN prende as duas leituras ao índice
-- (CONTA, DTLAN): sem ele o otimizador ia pelo índice só da data, e cada conta lia o livro de
-- todas as contas até a data (quatro vezes).
CREATE PROCEDURE CONCILIA_TC (DATA DATE)
RETURNS (
  CONTA VARCHAR(12),
  REG INTEGER,
  GRUPO INTEGER,
  NOME VARCHAR(100),
  DTLAN DATE,
  CHEQN VARCHAR(20),
  CREDI NUMERIC(15,2),
  DEBIT NUMERIC(15,2),
  SALDO NUMERIC(15,2),
  ORIGEM_LANCAMENTO VARCHAR(20))
AS
  DECLARE VARIABLE SALDO_LIVRO NUMERIC(15,2);
  DECLARE VARIABLE PENDENTE_DEBITO NUMERIC(15,2);
  DECLARE VARIABLE PENDENTE_CREDITO NUMERIC(15,2);
  DECLARE VARIABLE BANCO_DEBITO NUMERIC(15,2);
  DECLARE VARIABLE BANCO_CREDITO NUMERIC(15,2);
BEGIN
  FOR SELECT C.CONTA FROM DESCON C
      WHERE COALESCE(C.BANCO, '000') <> '000'
      ORDER BY C.CONTA
      INTO :CONTA
  DO
  BEGIN
    -- O saldo do livro, as pendências do livro e as do extrato (lançamentos do extrato que o
    -- livro ainda não tem, conciliados quando o livro os recebe).
    SELECT COALESCE(SUM(CASE WHEN O.ORIGEM IS DISTINCT FROM 'EXTRATO'
                             THEN COALESCE(O.DEBIT, 0) - COALESCE(O.CREDI, 0) ELSE 0 END), 0),
           COALESCE(SUM(CASE WHEN O.ORIGEM IS DISTINCT FROM 'EXTRATO'
                              AND (O.CONCILIADO IS DISTINCT FROM 'S' OR O.DTCONCILIA IS NULL OR O.DTCONCILIA > :DATA)
                             THEN COALESCE(O.DEBIT, 0) ELSE 0 END), 0),
           COALESCE(SUM(CASE WHEN O.ORIGEM IS DISTINCT FROM 'EXTRATO'
                              AND (O.CONCILIADO IS DISTINCT FROM 'S' OR O.DTCONCILIA IS NULL OR O.DTCONCILIA > :DATA)
                             THEN COALESCE(O.CREDI, 0) ELSE 0 END), 0),
           COALESCE(SUM(CASE WHEN O.ORIGEM = 'EXTRATO'
                              AND (O.CONCILIADO IS DISTINCT FROM 'S' OR O.DTCONCILIA IS NULL OR O.DTCONCILIA > :DATA)
                             THEN COALESCE(O.CREDI, 0) ELSE 0 END), 0),
           COALESCE(SUM(CASE WHEN O.ORIGEM = 'EXTRATO'
                              AND (O.CONCILIADO IS DISTINCT FROM 'S' OR O.DTCONCILIA IS NULL OR O.DTCONCILIA > :DATA)
                             THEN COALESCE(O.DEBIT, 0) ELSE 0 END), 0)
      FROM ORDCAI O
      WHERE O.CONTA = :CONTA AND O.DTLAN <= :DATA
      PLAN (O INDEX (IX_ORDCAI_CONTA))
      INTO :SALDO_LIVRO, :PENDENTE_DEBITO, :PENDENTE_CREDITO, :BANCO_DEBITO, :BANCO_CREDITO;

    REG = 0;
    GRUPO = 0;
    NOME = 'SALDO CONFORME EXTRATO BANCARIO';
    DTLAN = :DATA;
    CHEQN = NULL;
    CREDI = 0;
    DEBIT = 0;
    SALDO = :SALDO_LIVRO - :PENDENTE_DEBITO + :PENDENTE_CREDITO - :BANCO_DEBITO + :BANCO_CREDITO;
    ORIGEM_LANCAMENTO = 'EXTRATO';
    SUSPEND;

    FOR SELECT O.REG, O.NOME, O.DTLAN, O.CHEQN, COALESCE(O.CREDI, 0), COALESCE(O.DEBIT, 0),
               CASE WHEN O.ORIGEM = 'EXTRATO' THEN 'EXTRATO' ELSE 'TESOURARIA' END
        FROM ORDCAI O
        WHERE O.CONTA = :CONTA AND O.DTLAN <= :DATA
          AND (O.CONCILIADO IS DISTINCT FROM 'S' OR O.DTCONCILIA IS NULL OR O.DTCONCILIA > :DATA)
          AND (COALESCE(O.CREDI, 0) <> 0 OR COALESCE(O.DEBIT, 0) <> 0)
        PLAN SORT (O INDEX (IX_ORDCAI_CONTA))
        ORDER BY O.DTLAN, O.REG
        INTO :REG, :NOME, :DTLAN, :CHEQN, :CREDI, :DEBIT, :ORIGEM_LANCAMENTO
    DO
    BEGIN
      IF (ORIGEM_LANCAMENTO = 'EXTRATO') THEN
      BEGIN
        IF (CREDI <> 0) THEN GRUPO = 3; ELSE GRUPO = 4;
      END
      ELSE
      BEGIN
        IF (CREDI <> 0) THEN GRUPO = 1; ELSE GRUPO = 2;
      END
      SALDO = :DEBIT - :CREDI;
      SUSPEND;
    END
  END
END^

-- Saldo a pagar de cada empenho no início do dia DATA: o valor empenhado mais os reforços
-- (mesmo NEMPG e ficha), menos as anulações (PKEMPA) e os pagamentos (RATEIO_PAGAMENTO do
-- PKEMP) anteriores à data. Uma linha por empenho (a linha original), só saldos positivos.
-- O "+ 0" nas datas e na ficha das somas tira esses índices do plano: com eles o otimizador cruzava a
-- faixa inteira de datas anteriores em cada empenho (minutos numa base grande).
CREATE PROCEDURE CALCULA_APAGAR (DATA DATE)
RETURNS (
  FICHA INTEGER,
  PKEMP INTEGER,
  NEMPG INTEGER,
  DATAE DATE,
  VADEM NUMERIC(15,2))
AS
  DECLARE VARIABLE REFORCADO NUMERIC(15,2);
  DECLARE VARIABLE ANULADO NUMERIC(15,2);
  DECLARE VARIABLE PAGO NUMERIC(15,2);
BEGIN
  FOR SELECT D.FICHA, D.PKEMP, D.NEMPG, D.DATAE, D.VADEM
      FROM DESPES D
      WHERE D.VADEM > 0 AND D.DATAE < :DATA AND D.REFORCO IS DISTINCT FROM 'S'
      ORDER BY D.PKEMP
      INTO :FICHA, :PKEMP, :NEMPG, :DATAE, :VADEM
  DO
  BEGIN
    SELECT COALESCE(SUM(P.VALOR), 0) FROM RATEIO_PAGAMENTO P
      WHERE P.PKEMP = :PKEMP AND P.DTLAN + 0 < :DATA
      INTO :PAGO;
    SELECT COALESCE(SUM(R.VADEM), 0) FROM DESPES R
      WHERE R.NEMPG = :NEMPG AND R.FICHA + 0 = :FICHA AND R.REFORCO = 'S' AND R.VADEM > 0 AND R.DATAE + 0 < :DATA
      INTO :REFORCADO;
    VADEM = :VADEM + :REFORCADO - :PAGO;
    -- As anulações só diminuem o saldo: o empenho já pago por inteiro não as procura.
    IF (VADEM > 0) THEN
    BEGIN
      SELECT COALESCE(SUM(A.VADEM), 0) FROM DESPES A
        WHERE A.PKEMPA = :PKEMP AND A.VADEM < 0 AND A.DATAE + 0 < :DATA
        INTO :ANULADO;
      VADEM = :VADEM + :ANULADO;
      IF (VADEM > 0) THEN SUSPEND;
    END
  END
END^

SET TERM ; ^
