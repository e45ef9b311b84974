-- Host objects of the library frame: session parameters, configuration, companies, users and rights,
-- error messages and accounting inconsistencies. One statement per block, blocks end with ";" alone at
-- the end of a line.

-- Oracle's one-row table.
CREATE TABLE main.DUAL (DUMMY VARCHAR(1));
INSERT INTO main.DUAL (DUMMY) VALUES ('X');

-- The parameters the host leaves for the module's session (ZELQA_SESSION: name "*BDE*" + parameter, value
-- in C_VALUE, order in N_VALUE) are no table of this schema: a table shared by every session would let one
-- session's rows be read by another. Each connection creates its own temporary table when it logs in
-- (writeSessionRows in host/db/host_database.cpp).

CREATE TABLE zelqa.CONFIG_ZELQA (
  VALIDAR_CNPJ_CPF INTEGER,
  OBRIGATORIO_BANCO_PAGAR INTEGER,
  CODIGO_COOPERATIVA VARCHAR(20),
  -- 'O': the duplicatas print the receivable's original due date; otherwise its current one.
  IMPRESSAO_VENCIMENTO_FAT VARCHAR(1)
);

-- The database users (what the server's user catalogue is on a database server). Passwords only as
-- salted slow hashes.
CREATE TABLE zelqa.ALL_USERS (
  USER_ID INTEGER PRIMARY KEY,
  USERNAME VARCHAR(30) NOT NULL UNIQUE,
  PASSWORD_HASH VARCHAR(200) NOT NULL,
  CREATED DATE
);

-- Technical message fragments and the user message that replaces them (mensagem_erro).
CREATE TABLE zelqa.MENSAGEM_ERRO (
  TEXTO_TECNICO VARCHAR(400) NOT NULL PRIMARY KEY,
  MENSAGEM_USUARIO VARCHAR(2000) NOT NULL
);

-- The keys the host chooses for a screen (NUMERO under CHAVE), every session's: each session reads and
-- writes only its own through the view CLAUSULA_IN (made per engine, with SESSAO = sessao_id()), so that
-- workstations printing at the same time never pick up each other's choices.
CREATE TABLE zelqa.CLAUSULA_IN_SESSOES (
  SESSAO VARCHAR(40) NOT NULL,
  CHAVE INTEGER,
  NUMERO INTEGER
);
CREATE INDEX zelqa.CLAUSULA_IN_SESSOES_CHAVE ON CLAUSULA_IN_SESSOES (SESSAO, CHAVE);

CREATE TABLE zelqa_fis.EMPRESA (
  CODIGO_EMPRESA INTEGER PRIMARY KEY,
  RAZAO_SOCIAL VARCHAR(100) NOT NULL,
  NOME_FANTASIA VARCHAR(60),
  LOGOTIPO BLOB,
  TIPO_PESSOA VARCHAR(1),
  CGC VARCHAR(20),
  INSCRICAO_ESTADUAL VARCHAR(20),
  ENDERECO VARCHAR(60),
  NUMERO VARCHAR(10),
  BAIRRO VARCHAR(40),
  CIDADE VARCHAR(40),
  CEP VARCHAR(10),
  UF VARCHAR(2)
);

CREATE TABLE zelqa_fis.INCONSISTENCIA_CONTABILIZACAO (
  CODIGO_EMPRESA INTEGER,
  DATA DATE,
  CHAVE INTEGER,
  ESPECIE VARCHAR(20),
  DOCUMENTO VARCHAR(40),
  DESCRICAO_ERRO VARCHAR(4000)
);

-- The accounting package's session rows: what a failed posting found, until grava_inconsistencia
-- publishes them and zera_inconsistencia forgets them. Every session's, each one's own seen through the
-- view INCONSISTENCIA_SESSAO (made per engine, as CLAUSULA_IN).
CREATE TABLE zelqa_fis.INCONSISTENCIA_SESSOES (
  SESSAO VARCHAR(40) NOT NULL,
  CODIGO_EMPRESA INTEGER,
  DATA DATE,
  CHAVE INTEGER,
  ESPECIE VARCHAR(20),
  DOCUMENTO VARCHAR(40),
  DESCRICAO_ERRO VARCHAR(4000)
);

CREATE TABLE zelqa_fis.CONTA_CONTABIL (
  CODIGO_CONTA VARCHAR(20) PRIMARY KEY,
  DESCRICAO VARCHAR(60)
);

-- Who may send and cancel electronic payment batches (NOME = database user, compared ignoring case).
CREATE TABLE zelqa_fin.USUARIO_PAGAMENTO_ELETRONICO (
  NOME VARCHAR(30) NOT NULL PRIMARY KEY,
  ENVIA_BANCO INTEGER
);
