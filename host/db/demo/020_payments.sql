-- Demo data of electronic payments: the banks of every layout, two accounts of company 1 (Sicoob, which
-- writes the FEBRABAN CNAB240 remessa, and Banco do Brasil), suppliers and payables, and three batches:
--   1 approved, a payment of every record kind of the CNAB240 layout (credit and TEDs with Segments A+B,
--     boletos with J+J-52, a utility bill with O, an FGTS payment with O+W, DARF, GPS and DARF Simples with N,
--     and a transfer to the company's own account at Banco do Brasil);
--   2 approved, with inconsistencies that the remessa log stops (among them a DOC: banks stopped DOC
--     transfers on 29/02/2024, so the module refuses one before any file exists);
--   3 sent (file PG141200), to be cancelled.
-- The remessa and return folders of the demo accounts are under /tmp/banking-demo/; "banking init-db
-- --demo" moves them under the database folder (DIR/remessa/ and DIR/retorno/) and creates them.

INSERT INTO zelqa_fin.BANCO (CODIGO_BANCO, NOME, REMESSA_PAGAMENTO_ELETRONICO, RETORNO_PAGAMENTO_ELETRONICO,
                             LEIAUTE_PAGFOR, VERSAO_LEIAUTE_ARQUIVO_PAGFOR, DENSIDADE_GRAVACAO_PAGFOR, CODIGO_ISPB) VALUES
  (756, 'Banco Cooperativo Sicoob S.A.', 'ex_gera_pagamento_eletronico_cnab240', 'ex_processar_retorno_cnab240',
   'CNAB 240', '089', '01600', '02038232'),
  (41, 'Banco do Estado do Rio Grande do Sul S.A.', 'ex_gera_pagamento_eletronico_cnab240',
   'ex_processar_retorno_cnab240', 'CNAB 240', '040', '01600', '92702067'),
  (237, 'Banco Bradesco S.A.', 'ex_gera_pagamento_eletronico_bradesco', 'ex_processar_retorno_bradesco',
   'CNAB 500', '001', '01600', '60746948'),
  (341, 'Itaú Unibanco S.A.', 'ex_gera_pagamento_eletronico_itau', 'ex_processar_retorno_itau',
   'CNAB 240', '040', '00000', '60701190'),
  (1, 'Banco do Brasil S.A.', 'ex_gera_pagamento_eletronico_brasil', 'ex_processar_retorno_brasil',
   'CNAB 240', '030', '00000', '00000000'),
  (422, 'Banco Safra S.A.', 'ex_gera_pagamento_eletronico_safra', 'ex_processar_retorno_safra',
   'CNAB 400', '001', '01600', '58160789'),
  (745, 'Banco Citibank S.A.', 'ex_gera_pagamento_eletronico_citibank', '', 'CNAB 600', '001', '01600',
   '33479023'),
  (33, 'Banco Santander (Brasil) S.A.', 'ex_gera_pagamento_eletronico_santander',
   'ex_processar_retorno_santander', 'CNAB 240', '060', '01600', '90400888'),
  (409, 'Unibanco - União de Bancos Brasileiros S.A.', 'ex_gera_pagamento_eletronico_unibanco',
   'ex_processar_retorno_unibanco', 'CNAB 320', '001', '01600', '33700394'),
  (356, 'Banco Real S.A.', 'ex_gera_pagamento_eletronico_real', 'ex_processar_retorno_real',
   'CNAB 240', '040', '01600', '33066408'),
  (399, 'HSBC Bank Brasil S.A.', 'ex_gera_pagamento_eletronico_hsbc', 'ex_processar_retorno_hsbc',
   'CNAB 240', '020', '01600', '01701201');

INSERT INTO zelqa_fin.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, NOME, ENDERECO) VALUES
  (1, 756, '3069', '0', 'Cooperativa Campinas', 'Rua Barão de Jaguara, 1200'),
  (2, 1, '1234', '5', 'Campinas Centro', 'Avenida Francisco Glicério, 900');

INSERT INTO zelqa_fin.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA,
                                      DIGITO_CONTA, NOME, IDENTIFICACAO_EMPRESA, CONTA_COMPLEMENTAR,
                                      CODIGO_CONVENIO_PAGFOR) VALUES
  (1, 1, 1, '12345', '6', 'Sicoob Movimento', '000000012345', '', '123456789'),
  (2, 2, 1, '98765', '4X', 'BB Reserva', '000000098765', '', '000555666');

UPDATE zelqa_fin.BANCO SET SEQUENCIAL_CONTA_CORRENTE = 1 WHERE CODIGO_BANCO = 756;

UPDATE zelqa_fin.BANCO SET SEQUENCIAL_CONTA_CORRENTE = 2 WHERE CODIGO_BANCO = 1;

INSERT INTO zelqa_fin.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO) VALUES
  (10, 'Pagamento eletrônico de fornecedores');

INSERT INTO zelqa_fin.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO, DESCRICAO, TIPO_ESPECIE) VALUES
  ('PGE', 'Pagamento eletrônico', 'D'),
  ('CHE', 'Cheque', 'D');

INSERT INTO zelqa_fin.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO) VALUES
  (3, 'Baixa por pagamento eletrônico');

INSERT INTO zelqa_fin.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, QUANTIDADE_APROVACAO,
    CODIGO_TIPO_BAIXA, CODIGO_ESPECIE_MOVIMENTO, CODIGO_HISTORICO_BANCARIO, DIRETORIO_ARQUIVO_REMESSA,
    DIRETORIO_ARQUIVO_RETORNO, NUMERO_PAGAMENTO, SEQUENCIAL_PAGA_ELETRONICO) VALUES
  (1, 756, 1, 3, 'PGE', 10, '/tmp/banking-demo/remessa/', '/tmp/banking-demo/retorno/', 1, 0),
  (2, 1, 1, 3, 'PGE', 10, '/tmp/banking-demo/remessa/', '/tmp/banking-demo/retorno/', 1, 0);

INSERT INTO zelqa_mat.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, NOME_FANTASIA, TIPO_PESSOA, CGC, INSCRICAO_ESTADUAL,
                                  ENDERECO, NUMERO, BAIRRO, CIDADE, CEP, UF, EMAIL, TELEFONE) VALUES
  (101, 'Agropecuária São João Ltda', 'São João', 'J', '12.345.678/0001-95', '244.111.222.333',
   'Rodovia Anhanguera km 98', 's/n', 'Distrito Industrial', 'Sumaré', '13170-000', 'SP',
   'financeiro@saojoao.example', '(19) 3800-1000'),
  (102, 'Transportadora Irmãos Müller S.A.', 'Müller', 'J', '23.456.789/0001-95', '110.220.330.440',
   'Avenida Brasil', '4500', 'Jardim Chapadão', 'Campinas', '13070-178', 'SP',
   'contas@muller.example', '(19) 3200-4500'),
  (103, 'José D''Ávila Conceição', 'José D''Ávila', 'F', '529.982.247-25', '',
   'Rua Coração de Maria', '77', 'Cambuí', 'Campinas', '13024-050', 'SP', 'jose@davila.example', '(19) 99876-5432'),
  (104, 'Companhia Paulista de Força e Luz', 'CPFL', 'J', '34.567.890/0001-30', '',
   'Rodovia Engenheiro Miguel Noel Nascentes Burnier', '1755', 'Parque São Quirino', 'Campinas', '13088-140',
   'SP', '', ''),
  (105, 'Distribuidora Ipê Amarelo Ltda', 'Ipê Amarelo', 'J', '45.678.901/0001-75', '333.444.555.666',
   'Rua Álvares Machado', '310', 'Centro', 'Campinas', '13013-070', 'SP', 'cobranca@ipe.example', ''),
  (106, 'Caixa Econômica Federal', 'CEF', 'J', '00.360.305/0001-04', '', 'Setor Bancário Sul', 'Quadra 4',
   'Asa Sul', 'Brasília', '70092-900', 'DF', '', ''),
  (107, 'Secretaria da Receita Federal do Brasil', 'RFB', 'J', '00.394.460/0058-87', '', 'Esplanada dos Ministérios',
   'Bloco P', 'Zona Cívico-Administrativa', 'Brasília', '70048-900', 'DF', '', ''),
  (108, 'Oficina Mecânica Três Irmãos', 'Três Irmãos', 'J', '56.789.012/0001-00', '', 'Rua Uruguai', '12',
   'Taquaral', 'Campinas', '13076-010', 'SP', '', '');

INSERT INTO zelqa_rh.PARAMETRO_PAGAMENTO_INSS (CODIGO_PARAMETRO_PAG_INSS, DESCRICAO, CODIGO_PAGAMENTO) VALUES
  (1, 'GPS empresa em geral - CNPJ', '2100');

-- Payables of batch 1 (payment date Monday 21/12/2026).
INSERT INTO zelqa_fin.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO,
    NUMERO_TITULO_BANCO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, DATA_DESCONTO, TIPO_DESCONTO,
    DESCONTO, DESCONTO_DIARIO, DESPESAS, ABATIMENTO, MULTA, MORA_DIARIA, TAXA_BOLETO, VALOR, ORIGEM,
    OBSERVACAO_PAGFOR, DATA_BAIXA) VALUES
  (1001, 1, 101, '4512', '4512', '2026-11-20', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   1520.75, 'CP', 'Compra de sementes', NULL),
  (1002, 1, 103, '88-1/2', '881', '2026-11-25', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   850.00, 'CP', 'Serviços de consultoria', NULL),
  (1003, 1, 102, 'CT-7001', '7001', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   12500.00, 'CP', 'Fretes de novembro', NULL),
  (1004, 1, 101, '4533', '4533', '2026-12-02', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   2310.40, 'CP', 'Compra de adubo', NULL),
  (1005, 1, 105, 'NF-55120', '55120', '2026-11-10', '2026-12-10', '2026-12-10', NULL, 'V', 0, 0, 5.00, 0, 64.01,
   0.80, 2.50, 3200.50, 'CP', 'Material de embalagem', NULL),
  (1006, 1, 105, 'NF-55188', '55188', '2026-11-19', '2026-12-19', '2026-12-19', '2026-12-31', 'P', 10, 0, 0,
   15.00, 0, 1.50, 0, 980.00, 'CP', 'Material de embalagem', NULL),
  (1007, 1, 108, 'OS-301', '301', '2026-12-05', '2027-01-05', '2027-01-05', NULL, 'V', 0, 0.50, 0, 0, 0, 0, 0,
   640.00, 'CP', 'Manutenção de tratores', NULL),
  (1008, 1, 104, 'FAT-11-2026', '112026', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0,
   0, 1874.33, 'CP', 'Energia elétrica', NULL),
  (1009, 1, 106, 'FGTS-11-2026', '112026', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0,
   0, 4120.00, 'RH', 'FGTS de novembro', NULL),
  (1010, 1, 107, 'DARF-0561', '0561', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 12.34, 0,
   0, 2750.00, 'RH', 'IRRF salários', NULL),
  (1011, 1, 107, 'GPS-2100', '2100', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   6300.00, 'RH', 'INSS de novembro', NULL),
  (1012, 1, 107, 'DAS-11-2026', '112026', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   19200.00, 'CP', 'Simples Nacional', NULL),
-- Payables of batch 2 (inconsistent).
  (1013, 1, 103, '90', '90', '2026-12-01', '2026-12-22', '2026-12-22', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   300.00, 'CP', '', NULL),
  (1014, 1, 105, 'NF-56001', '56001', '2026-12-01', '2026-12-22', '2026-12-22', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   410.00, 'CP', '', NULL),
  (1015, 1, 101, '4600', '4600', '2026-12-01', '2026-12-22', '2026-12-22', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   125.00, 'CP', '', '2026-12-10'),
  (1016, 1, 102, 'CT-7100', '7100', '2026-12-01', '2026-12-22', '2026-12-22', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   780.00, 'CP', '', NULL),
  (1017, 1, 108, 'OS-330', '330', '2026-12-01', '2026-12-22', '2026-12-22', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   95.00, 'CP', '', NULL),
-- Payable of batch 3 (sent).
  (1018, 1, 101, '4490', '4490', '2026-11-14', '2026-12-14', '2026-12-14', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   990.00, 'CP', 'Compra de sementes', NULL);

-- Credits in account (01) and TEDs (41, clearing house 018): Segments A and B. The payment to José D'Ávila
-- went by DOC until DOCs ended on 29/02/2024; it goes by TED now.
INSERT INTO zelqa_fin.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,
    CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, FINALIDADE_DOC, COMP_TIPO_SERVICO,
    INDICATIVO_FORMA_PAGAMENTO, TIPO_DOCUMENTO, TIPO_CONTA, CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR,
    DIGITO_AGENCIA_FORNECEDOR, CONTA_CORRENTE, DIGITO_CONTA_CORRENTE, CODIGO_COMPENSACAO, RAZAO_SOCIAL_FAVORECIDO,
    TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO, VALOR, VALOR_DOCUMENTO) VALUES
  (2001, 1001, 756, '01', 'Crédito em conta corrente', 20, '01', '01', '01', 'CC', 756, 3069, '0', '54321', '1',
   '000', 'Agropecuária São João Ltda', 'J', '12.345.678/0001-95', 1520.75, 0),
  (2002, 1002, 756, '41', 'TED outra titularidade', 20, '01', '01', '02', 'CC', 237, 1234, '5', '0012345', ' 67',
   '018',
   'José D''Ávila Conceição', 'F', '529.982.247-25', 850.00, 0),
  (2003, 1003, 756, '41', 'TED outra titularidade', 20, '01', '01', '02', '02', 341, 4321, '0', '0098765', '2',
   '018', 'Transportadora Irmãos Müller S.A.', 'J', '23.456.789/0001-95', 12500.00, 0),
  (2004, 1004, 756, '41', 'TED outra titularidade', 20, '01', '01', '02', 'CC', 341, 4321, '0', '0011223', '9',
   '018', 'Agropecuária São João Ltda', 'J', '12.345.678/0001-95', 2310.40, 0);

-- Boletos (31 other banks, 30 the account's own bank): Segments J and J-52. The barcode of 2005 is
-- 34196165600003200501090012345678123456789012: its check digit 6 (position 5) and the digitable line's
-- three field digits (8, 7, 3) are the ones the remessa checks; 2006 and 2007 have their digit computed.
INSERT INTO zelqa_fin.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,
    CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, FINALIDADE_DOC, TIPO_DOCUMENTO,
    CODIGO_BANCO_FORNECEDOR, RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO, VALOR,
    VALOR_DOCUMENTO, DIGITO_CODIGO_BARRA, FATOR_VENCIMENTO, CODIGO_INDICE, CARTEIRA, NOSSO_NUMERO, CAMPO_LIVRE,
    LINHA_DIGITAVEL_BOLETO, RAZAO_SOCIAL_PAGADOR, TIPO_PESSOA_PAGADOR, CNPJ_CPF_PAGADOR, RAZAO_SOCIAL_SACADOR,
    TIPO_PESSOA_SACADOR, CNPJ_CPF_SACADOR) VALUES
  (2005, 1005, 756, '31', 'Boleto de outros bancos', 20, '01', 341, 'Distribuidora Ipê Amarelo Ltda', 'J',
   '45.678.901/0001-75', 3280.81, 3200.50, 6, 1656, 9, '109', '12345678', '1090012345678123456789012',
   '34191.09008 12345.678127 34567.890123 6 16560000320050', 'Comércio de Grãos Serra Azul Ltda', 'J',
   '11.222.333/0001-81', 'Banco Fomento Mercantil S.A.', 'J', '56.789.012/0001-00'),
  (2006, 1006, 756, '31', 'Boleto de outros bancos', 20, '01', 237, 'Distribuidora Ipê Amarelo Ltda', 'J',
   '45.678.901/0001-75', 867.00, 0, 0, 1665, 9, '09', '00012345678', '2372090001234567800123450',
   '', 'Comércio de Grãos Serra Azul Ltda', 'J', '11.222.333/0001-81', NULL, NULL, NULL),
  (2007, 1007, 756, '30', 'Boleto do próprio banco', 20, '01', 756, 'Oficina Mecânica Três Irmãos', 'J',
   '56.789.012/0001-00', 630.00, 0, 0, 1682, 9, '1', '0000123', '1306901000012300000000001',
   '', 'Comércio de Grãos Serra Azul Ltda', 'J', '11.222.333/0001-81', NULL, NULL, NULL);

-- A utility bill (11) with Segment O and an FGTS payment (11, FGTS) with Segments O and W. Their barcodes
-- carry their check digits at position 4: modulo 10 for the bill (third digit 6), modulo 11 for the FGTS
-- (third digit 8).
INSERT INTO zelqa_fin.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,
    CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, FINALIDADE_DOC, TIPO_DOCUMENTO,
    RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO, VALOR, VALOR_DOCUMENTO, CODIGO_BARRA_BOLETO,
    DATA_VENCIMENTO_BOLETO, DATA_PAGAMENTO_BOLETO, NOSSO_NUMERO, PAGAMENTO_FGTS, ID_FGTS,
    NUMERO_LACRE_CONECT_SOCIAL, DIGITO_LACRE_CONECT_SOCIAL) VALUES
  (2008, 1008, 756, '11', 'Conta de consumo', 98, '01', 'Companhia Paulista de Força e Luz', 'J',
   '34.567.890/0001-30', 1874.33, 1874.33, '83620000018743300481000123456789012026112015',
   '2026-12-21', '2026-12-21', 'UC-4810001234', 0, NULL, NULL, NULL),
  (2009, 1009, 756, '11', 'FGTS com código de barras', 22, '01', 'Caixa Econômica Federal', 'J',
   '00.360.305/0001-04', 4120.00, 4120.00, '85860000041200001791123450001112202611202612',
   '2026-12-21', '2026-12-21', '', 1, '0001112202611', '123456789', '01');

-- Tributes without barcode: DARF (16), GPS (17) and DARF Simples (18), Segment N.
INSERT INTO zelqa_fin.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,
    CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, FINALIDADE_DOC, TIPO_DOCUMENTO,
    RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO, VALOR, VALOR_DOCUMENTO, TIPO_CONTRIBUINTE,
    ID_CONTRIBUINTE, NOME_CONTRIBUINTE, CODIGO_RECEITA_TRIBUTO, NUMERO_REFERENCIA_TRIBUTO, EXERCICIO,
    VALOR_RECEITA_BRUTA_ACUMULADA, VALOR_OUTRAS_ENTIDADES, CODIGO_PARAMETRO_PAG_INSS) VALUES
  (2010, 1010, 756, '16', 'DARF', 22, '01', 'Secretaria da Receita Federal do Brasil', 'J', '00.394.460/0058-87',
   2750.00, 0, '02', '11.222.333/0001-81', 'Comércio de Grãos Serra Azul Ltda', '0561', '10203040506070809',
   '30112026', NULL, 5.00, NULL),
  (2011, 1011, 756, '17', 'GPS', 22, '01', 'Instituto Nacional do Seguro Social', 'J', '29.979.036/0001-40',
   6300.00, 0, '01', '11.222.333/0001-81', 'Comércio de Grãos Serra Azul Ltda', '2100', '', '112026',
   NULL, 150.00, 1),
  (2012, 1012, 756, '18', 'DARF Simples', 22, '01', 'Secretaria da Receita Federal do Brasil', 'J',
   '00.394.460/0058-87', 19200.00, 0, '02', '11.222.333/0001-81', 'Comércio de Grãos Serra Azul Ltda', '6106', '',
   '30112026', 480000.00, 0, NULL);

-- Batch 2: a DOC (no longer accepted by the banks) without the payee's bank, a boleto whose barcode was not read, a payable already settled, a
-- modality the layout does not know and a payment without its service type.
INSERT INTO zelqa_fin.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,
    CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, FINALIDADE_DOC, TIPO_DOCUMENTO, TIPO_CONTA,
    CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR, CONTA_CORRENTE,
    DIGITO_CONTA_CORRENTE, RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO, VALOR, VALOR_DOCUMENTO,
    DIGITO_CODIGO_BARRA, FATOR_VENCIMENTO, CODIGO_INDICE, CAMPO_LIVRE) VALUES
  (2013, 1013, 756, '03', 'DOC', 20, '02', 'CC', NULL, 1234, '5', '0012345', '67', 'José D''Ávila Conceição', 'F',
   '529.982.247-25', 300.00, 0, NULL, NULL, NULL, NULL),
  (2014, 1014, 756, '31', 'Boleto de outros bancos', 20, '01', NULL, 341, NULL, NULL, NULL, NULL,
   'Distribuidora Ipê Amarelo Ltda', 'J', '45.678.901/0001-75', 410.00, 410.00, NULL, 1667, 9, ''),
  (2015, 1015, 756, '01', 'Crédito em conta corrente', 20, '01', 'CC', 756, 3069, '0', '54321', '1',
   'Agropecuária São João Ltda', 'J', '12.345.678/0001-95', 125.00, 0, NULL, NULL, NULL, NULL),
  (2016, 1016, 756, '10', 'Cheque administrativo', 20, '01', 'CC', 341, 4321, '0', '0098765', '2',
   'Transportadora Irmãos Müller S.A.', 'J', '23.456.789/0001-95', 780.00, 0, NULL, NULL, NULL, NULL),
  (2017, 1017, 756, '41', 'TED outra titularidade', NULL, '01', 'CC', 341, 4321, '0', '0033445', '1',
   'Oficina Mecânica Três Irmãos', 'J', '56.789.012/0001-00', 95.00, 0, NULL, NULL, NULL, NULL),
-- Batch 3 (sent).
  (2018, 1018, 756, '01', 'Crédito em conta corrente', 20, '01', 'CC', 756, 3069, '0', '54321', '1',
   'Agropecuária São João Ltda', 'J', '12.345.678/0001-95', 990.00, 0, NULL, NULL, NULL, NULL);

INSERT INTO zelqa_fin.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE, DATA,
                                            USUARIO, DATA_PAGAMENTO, VALOR_TOTAL, SITUACAO, TIPO, NOME_ARQUIVO,
                                            REMESSA_PIX) VALUES
  (1, 1, 1, '2026-12-14', 'ANA', '2026-12-21', 61203.29, 'A', 'E', NULL, 0),
  (2, 1, 1, '2026-12-15', 'ANA', '2026-12-22', 1710.00, 'A', 'E', NULL, 0),
  (3, 1, 1, '2026-12-10', 'ANA', '2026-12-14', 990.00, 'E', 'E', 'PG141200', 0);

INSERT INTO zelqa_fin.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO,
                                                 SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES
  (101, 1, 1001, 2001, NULL),
  (102, 1, 1002, 2002, NULL),
  (103, 1, 1003, 2003, NULL),
  (104, 1, 1004, 2004, NULL),
  (105, 1, 1005, 2005, NULL),
  (106, 1, 1006, 2006, NULL),
  (107, 1, 1007, 2007, NULL),
  (108, 1, 1008, 2008, NULL),
  (109, 1, 1009, 2009, NULL),
  (110, 1, 1010, 2010, NULL),
  (111, 1, 1011, 2011, NULL),
  (112, 1, 1012, 2012, NULL),
  (113, 2, 1013, 2013, NULL),
  (114, 2, 1014, 2014, NULL),
  (115, 2, 1015, 2015, NULL),
  (116, 2, 1016, 2016, NULL),
  (117, 2, 1017, 2017, NULL),
  (118, 3, 1018, 2018, NULL);

-- The transfer of batch 1 to the company's own account at Banco do Brasil.
INSERT INTO zelqa_fin.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO,
    SEQUENCIAL_CONTA_DESTINO, DOCUMENTO, COMPLEMENTO, VALOR, MODALIDADE_PAGAMENTO, TIPO_DOC, FINALIDADE_DOC,
    TIPO_CONTA, RETORNO) VALUES
  (501, 1, 2, 'TRF-2026-12', 'Reserva de caixa', 5000.00, '41', 'TRANSF', 98, 'CC', NULL);
