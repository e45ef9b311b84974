-- Host objects the duplicatas read besides the receivables: delivery lists (romaneios) whose receivables
-- belong to the list rather than to one of its invoices, point-of-sale sales to rural producers with their
-- properties, collection instructions of receivables, and sales orders with contractual discounts. One
-- statement per block, blocks end with ";" at the end of a line.

-- A delivery list groups outgoing invoices. When it is billed as a whole, its receivables are related to
-- the list (ROMANEIO_TITULO_RECEBER) instead of to an invoice.
CREATE TABLE zelqa_mat.ROMANEIO (
  SEQUENCIAL_ROMANEIO INTEGER PRIMARY KEY,
  CODIGO_EMPRESA INTEGER NOT NULL,
  NUMERO_ROMANEIO INTEGER NOT NULL,
  DATA_ROMANEIO DATE
);

CREATE TABLE zelqa_mat.ROMANEIO_NOTA_SAIDA (
  SEQUENCIAL_ROMANEIO INTEGER NOT NULL,
  SEQUENCIAL_NOTA_SAIDA INTEGER NOT NULL,
  PRIMARY KEY (SEQUENCIAL_ROMANEIO, SEQUENCIAL_NOTA_SAIDA)
);

CREATE TABLE zelqa_fin.ROMANEIO_TITULO_RECEBER (
  SEQUENCIAL_ROMANEIO INTEGER NOT NULL,
  SEQUENCIAL_TITULO_RECEBER INTEGER NOT NULL,
  PRIMARY KEY (SEQUENCIAL_ROMANEIO, SEQUENCIAL_TITULO_RECEBER)
);

-- A rural property of a cooperative member: the producer's registration and address, printed on the
-- duplicata of a sale made for the property.
CREATE TABLE zelqa_coop.PROPRIEDADE_RURAL (
  ID_PROPRIEDADE_RURAL INTEGER PRIMARY KEY,
  NOME VARCHAR(60),
  INSCRICAO_PRODUTOR VARCHAR(20),
  ENDERECO VARCHAR(60),
  CIDADE VARCHAR(40),
  CEP VARCHAR(10),
  UF VARCHAR(2)
);

-- A point-of-sale sale; a receivable comes from it through RELACIONAMENTO_TITULO_RECEBER.ID_VENDA_PDV.
CREATE TABLE zelqa_fin.VENDA_PDV (
  ID_VENDA_PDV INTEGER PRIMARY KEY,
  ID_PROPRIEDADE_RURAL INTEGER,
  DATA_VENDA DATE
);

-- Collection instructions. CAMPO_MODIFICACAO 'A': the instruction changes the amount (an agreement).
CREATE TABLE zelqa_fin.INSTRUCAO_COBRANCA (
  CODIGO_INSTRUCAO_COBRANCA INTEGER PRIMARY KEY,
  DESCRICAO VARCHAR(60),
  CAMPO_MODIFICACAO VARCHAR(1)
);

CREATE TABLE zelqa_fin.INSTRUCAO_TITULO (
  SEQUENCIAL_TITULO_RECEBER INTEGER NOT NULL,
  CODIGO_INSTRUCAO_COBRANCA INTEGER NOT NULL,
  PRIMARY KEY (SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA)
);

-- Sales orders; an item with a contractual discount above 0 makes the order's receivables an agreement.
CREATE TABLE zelqa_ven.PEDIDO (
  SEQUENCIAL_PEDIDO INTEGER PRIMARY KEY,
  CODIGO_EMPRESA INTEGER NOT NULL,
  CODIGO_CLIENTE INTEGER,
  DATA_PEDIDO DATE
);

CREATE TABLE zelqa_ven.ITEM_PEDIDO (
  SEQUENCIAL_PEDIDO INTEGER NOT NULL,
  ITEM INTEGER NOT NULL,
  DESCRICAO VARCHAR(60),
  DESCONTO_CONTRATUAL NUMERIC(9,4),
  PRIMARY KEY (SEQUENCIAL_PEDIDO, ITEM)
);
