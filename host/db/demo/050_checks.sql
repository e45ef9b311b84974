-- Demo data of check printing: Sicoob's check form (two checks side by side on a form row), the company
-- parameter, a batch of unnumbered checks of the Sicoob account (payees of various lengths, amounts whose
-- words take one and two lines, checks paying several titles and one issued against a commitment), some
-- checks already numbered, and checks of the Banco do Brasil account.

UPDATE zelqa_fin.BANCO SET IMPRESSAO_OITAVOS = 0, LARGURA = 80, QUANTIDADE_CHEQUES = 2, QUANTIDADE_LINHAS = 22,
                           LINHA_VALOR = 2, COLUNA_VALOR = 60, LINHA_EXTENSO1 = 5, COLUNA_EXTENSO1 = 12,
                           LINHA_EXTENSO2 = 7, COLUNA_EXTENSO2 = 4, LINHA_NOMINAL = 9, COLUNA_NOMINAL = 8,
                           LINHA_DATA = 11, COLUNA_DATA = 30, LINHA_ANO = 11, COLUNA_ANO = 70
 WHERE CODIGO_BANCO = 756;

UPDATE zelqa_fin.BANCO SET IMPRESSAO_OITAVOS = 1, LARGURA = 80, QUANTIDADE_CHEQUES = 1, QUANTIDADE_LINHAS = 24,
                           LINHA_VALOR = 3, COLUNA_VALOR = 62, LINHA_EXTENSO1 = 6, COLUNA_EXTENSO1 = 14,
                           LINHA_EXTENSO2 = 8, COLUNA_EXTENSO2 = 4, LINHA_NOMINAL = 10, COLUNA_NOMINAL = 8,
                           LINHA_DATA = 12, COLUNA_DATA = 32, LINHA_ANO = 12, COLUNA_ANO = 70
 WHERE CODIGO_BANCO = 1;

INSERT INTO zelqa_fin.PARAMETROS (CODIGO_EMPRESA, IMPRIMIR_VALOR_EXTENSO) VALUES (1, 0), (2, 1);

INSERT INTO zelqa_ger.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (77, 'Auxílio à feira de sementes 2026');

INSERT INTO zelqa_fin.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES
  (1, 'NF', 'Nota fiscal'),
  (2, 'DP', 'Duplicata');

INSERT INTO zelqa_fin.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO,
    NUMERO_TITULO_BANCO, SEQUENCIAL_ESPECIE_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, ORIGEM) VALUES
  (5001, 1, 101, '4520', '4520', 1, '2026-11-02', '2026-12-02', 1000.00, 'CP'),
  (5002, 1, 101, '4521', '.', 1, '2026-11-03', '2026-12-03', 500.00, 'CP'),
  (5003, 1, 102, 'CT-7010', '7010', 2, '2026-11-10', '2026-12-10', 1999.99, 'CP'),
  (5004, 1, 103, '88-9', '-', 2, '2026-11-12', '2026-12-12', 150.00, 'CP');

INSERT INTO zelqa_fin.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE,
    CODIGO_EMPRESA, CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, NOMINAL, VALOR, DATA, IMPRIME_RECIBO,
    CODIGO_EMPENHO) VALUES
  (9001, 1, 1, 'CHE', '-', 'Cooperativa Agrícola do Vale', 1510.00, '2026-12-14', 1, NULL),
  (9002, 1, 1, 'CHE', '-', 'Sementes Boa Safra Comércio e Indústrias', 1999.99, '2026-12-14', 1, NULL),
  (9003, 1, 1, 'CHE', '-', 'Ana', 0.01, '2026-12-15', 0, NULL),
  (9004, 1, 1, 'CHE', '-', 'Associação dos Produtores de Campinas', 1234567.89, '2026-12-15', 1, 77),
  (9005, 1, 1, 'CHE', '-', 'Consultoria Ribeiro', 150.00, '2026-12-16', 1, NULL),
  (9010, 1, 1, 'CHE', '998', 'Posto Serra Azul', 320.00, '2026-11-05', 0, NULL),
  (9011, 1, 1, 'CHE', '999', 'Papelaria Central', 45.90, '2026-11-06', 0, NULL),
  (9012, 1, 1, 'CHE', '1000', 'Mercado do Produtor', 780.00, '2026-11-07', 0, NULL),
  (9013, 1, 1, 'TRF', '5000', 'Transferência entre contas', 10000.00, '2026-11-08', 0, NULL),
  (9020, 2, 1, 'CHE', '-', 'Oficina Mecânica Irmãos Souza', 2000000.00, '2026-12-15', 1, NULL),
  (9021, 2, 1, 'CHE', '-', 'Bruno', 1.00, '2026-12-15', 1, NULL);

INSERT INTO zelqa_fin.PAGAMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_PAGAR, VALOR_BRUTO,
    ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, VALOR_LIQUIDO) VALUES
  (9001, 5001, 1000.00, 10.00, 0, 0, 0, 1010.00),
  (9001, 5002, 500.00, 0, 0, 0, 0, 500.00),
  (9002, 5003, 1999.99, 0, 0, 0, 0, 1999.99),
  (9005, 5004, 150.00, 0, 0, 0, 0, 150.00);

UPDATE zelqa_mat.FORNECEDOR SET CODIGO_CONTA_CONTABIL = '2110' || CODIGO_FORNECEDOR
 WHERE CODIGO_FORNECEDOR IN (101, 102, 103);
