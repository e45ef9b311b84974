-- Demo receivables of outgoing invoices, enough to print every boleto form: customers with and without a
-- billing address (one a person), two representatives, two collection kinds (one with a minimum amount and
-- an additional fee), open receivables of company 1 with invoice notes (one with two invoices), one whose
-- boleto was printed already (boleto number 4711), one settled, and one of company 2. The configuration's
-- CODIGO_COOPERATIVA ('0001', from the frame's demo data) is greater than 0, so the Credinosp and Real forms
-- print the invoice-number lines.

INSERT INTO zelqa_fin.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, TIPO_PESSOA, CGC, INSCRICAO_ESTADUAL, ENDERECO, NUMERO,
                               BAIRRO, CIDADE, CEP, UF, ENDERECO_COBRANCA, NUMERO_COBRANCA, BAIRRO_COBRANCA,
                               CIDADE_COBRANCA, CEP_COBRANCA, UF_COBRANCA) VALUES
  (101, 'Mercado Bom Preço Ltda', 'J', '45.381.726/0001-50', '244.118.902.113', 'Rua Barão de Jaguara', '1020',
   'Centro', 'Campinas', '13015-001', 'SP', NULL, NULL, NULL, NULL, NULL, NULL),
  (102, 'Agropecuária São José do Rio Pardo Comércio de Insumos Agrícolas Ltda', 'J', '07.456.219/0001-49',
   '512.774.309.118', 'Rodovia SP-340 Km 221', 's/n', 'Zona Rural', 'São José do Rio Pardo', '13720-000', 'SP',
   'Avenida Deputado Eduardo Vicente Nasser', '3300', 'Vila Pereira', 'São José do Rio Pardo', '13720-410', 'SP'),
  (103, 'Padaria Pão de Mel ME', 'J', '31.827.055/0001-01', 'ISENTO', 'Rua das Acácias', '45', 'Jardim Flamboyant',
   'Campinas', '13091-150', 'SP', 'Caixa Postal 2210', NULL, 'Centro', 'Campinas', '13001-970', 'SP'),
  (104, 'João da Silva Araújo', 'F', '529.982.247-25', NULL, 'Rua Coronel Quirino', '88', 'Cambuí', 'Campinas',
   '13025-000', 'SP', NULL, NULL, NULL, NULL, NULL, NULL);

INSERT INTO zelqa_fin.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL) VALUES
  (7, 'Carlos Eduardo Menezes'),
  (12, 'Representações Paulista Ltda');

INSERT INTO zelqa_fin.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, OBSERVACAO, VALOR_MINIMO_BOLETO,
                                        TAXA_ADICIONAL) VALUES
  (1, 'Duplicata mercantil', 'COBRANCA SIMPLES - DUPLICATA MERCANTIL', 50.00, 3.50),
  (2, 'Duplicata de serviço', NULL, NULL, NULL);

INSERT INTO zelqa_mat.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SERIE, CODIGO_CLIENTE,
                                  DATA_EMISSAO, DATA_SAIDA, VALOR_TOTAL) VALUES
  (501, 1, 1001, '1', 101, '2026-03-02', '2026-03-02', 2469.12),
  (502, 1, 1002, '1', 102, '2026-03-03', '2026-03-04', 45.00),
  (503, 1, 1003, '1', 103, '2026-03-05', '2026-03-05', 8000.00),
  (504, 1, 1004, '1', 103, '2026-03-05', '2026-03-05', 4345.67),
  (505, 1, 1005, '1', 104, '2026-03-06', '2026-03-06', 980.00),
  (506, 1, 998, '1', 102, '2026-02-10', '2026-02-10', 310.00),
  (507, 1, 990, '1', 101, '2026-01-15', '2026-01-15', 150.00),
  (508, 2, 77, '1', 101, '2026-03-01', '2026-03-01', 600.00);

INSERT INTO zelqa_fin.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE,
                                      CODIGO_BANCO, ID_ESPECIE_COBRANCA, NUMERO_TITULO, DATA_EMISSAO,
                                      DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, DESCONTO, DATA_DESCONTO,
                                      ABATIMENTO, MORA_DIARIA, PERCENTUAL_MORA_DIARIA, NUMERO_TITULO_BANCO,
                                      SITUACAO, SITUACAO_DUPLICATA, DATA_BAIXA) VALUES
  (9001, 1, 101, 7, NULL, 1, '001001-1', '2026-03-02', '2026-04-01', '2026-04-01', 1234.56, 24.69, '2026-03-25',
   NULL, 1.23, 0.10, NULL, 'A', 'G', NULL),
  (9002, 1, 101, 7, NULL, 1, '001001-2', '2026-03-02', '2026-05-01', '2026-05-01', 1234.56, 24.69, '2026-04-25',
   NULL, 1.23, 0.10, NULL, 'A', 'G', NULL),
  (9003, 1, 102, 12, NULL, 1, '001002', '2026-03-03', '2026-04-02', '2026-04-02', 45.00, NULL, NULL,
   NULL, 0.05, 0.33, NULL, 'A', 'G', NULL),
  (9004, 1, 103, NULL, NULL, 2, '001003', '2026-03-05', '2026-04-20', '2026-04-20', 12345.67, NULL, NULL,
   NULL, 12.35, 0.10, NULL, 'A', NULL, NULL),
  (9005, 1, 104, 12, NULL, 2, '001005', '2026-03-06', '2026-04-06', '2026-04-06', 980.00, NULL, NULL,
   NULL, NULL, NULL, NULL, 'A', NULL, NULL),
  (9006, 1, 102, 12, NULL, 1, '000998', '2026-02-10', '2026-03-12', '2026-03-12', 310.00, NULL, NULL,
   NULL, 0.31, 0.10, '4711', 'I', 'I', NULL),
  (9007, 1, 101, 7, NULL, 1, '000990', '2026-01-15', '2026-02-14', '2026-02-14', 150.00, NULL, NULL,
   NULL, 0.15, 0.10, '4702', 'I', 'I', '2026-02-14'),
  (9008, 2, 101, NULL, NULL, 2, '000077', '2026-03-01', '2026-03-31', '2026-03-31', 600.00, NULL, NULL,
   NULL, 0.60, 0.10, NULL, 'A', NULL, NULL);

INSERT INTO zelqa_fin.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER,
                                                 OBSERVACAO1, OBSERVACAO2, OBSERVACAO3, OBSERVACAO4) VALUES
  (1, 9001, 'NF', '1001', 'Parcela 1/2', 1234.56),
  (2, 9002, 'NF', '1001', 'Parcela 2/2', 1234.56),
  (3, 9003, 'NF', '1002', NULL, 45.00),
  (4, 9004, 'NF', '1003', NULL, 8000.00),
  (5, 9004, 'NF', '1004', NULL, 4345.67),
  (6, 9006, 'NF', '998', NULL, 310.00),
  (7, 9007, 'NF', '990', NULL, 150.00);

INSERT INTO zelqa_fin.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA,
                                                     SEQUENCIAL_PEDIDO, ID_VENDA_PDV) VALUES
  (9001, 501, NULL, NULL),
  (9002, 501, NULL, NULL),
  (9003, 502, NULL, NULL),
  (9004, 503, NULL, NULL),
  (9004, 504, NULL, NULL),
  (9005, 505, NULL, NULL),
  (9006, 506, NULL, NULL),
  (9007, 507, NULL, NULL),
  (9008, 508, NULL, NULL);
