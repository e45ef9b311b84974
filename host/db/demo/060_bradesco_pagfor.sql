-- Demo data of the Bradesco supplier-payment service (PAGFOR, 500-character records): an account of company
-- 1 at Bradesco (237) and two batches of it:
--   600 approved (payment date Monday 21/12/2026), a payment of every modality the layout writes: credit at
--      Bradesco (01), payment order (02), real-time credit (05), TED CIP (07) and TED STR (08), tracked bills
--      (30) at Bradesco and at another bank, boletos (31) at Bradesco, at another bank and without a value
--      of their own, and a transfer to the company's own account at Banco do Brasil;
--   601 approved, stopped by the remessa log: a DOC (no longer accepted by the banks), a boleto whose barcode
--      was not read, a tracked bill without its tracking code, a credit without the account digit and a
--      modality the layout does not know.
-- Keys of this file: agency and account 60, payables 6001-6015, modalities 6101-6115, items 60201-60215,
-- transfer 6301.

INSERT INTO zelqa_fin.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, NOME, ENDERECO) VALUES
  (60, 237, '2856', '3', 'Bradesco Campinas Cambuí', 'Avenida Júlio de Mesquita, 600');

INSERT INTO zelqa_fin.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA,
                                      DIGITO_CONTA, NOME, IDENTIFICACAO_EMPRESA, CONTA_COMPLEMENTAR,
                                      CODIGO_CONVENIO_PAGFOR) VALUES
  (60, 60, 1, '45678', '9', 'Bradesco Fornecedores', '00417392', '4567', '');

INSERT INTO zelqa_fin.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, QUANTIDADE_APROVACAO,
    CODIGO_TIPO_BAIXA, CODIGO_ESPECIE_MOVIMENTO, CODIGO_HISTORICO_BANCARIO, DIRETORIO_ARQUIVO_REMESSA,
    DIRETORIO_ARQUIVO_RETORNO, NUMERO_PAGAMENTO, SEQUENCIAL_PAGA_ELETRONICO) VALUES
  (60, 237, 1, 3, 'PGE', 10, '/tmp/banking-demo/remessa/', '/tmp/banking-demo/retorno/', 1, 6);

INSERT INTO zelqa_fin.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO,
    NUMERO_TITULO_BANCO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, DATA_DESCONTO, TIPO_DESCONTO,
    DESCONTO, DESCONTO_DIARIO, DESPESAS, ABATIMENTO, MULTA, MORA_DIARIA, TAXA_BOLETO, VALOR, ORIGEM,
    OBSERVACAO_PAGFOR, DATA_BAIXA) VALUES
-- Batch 600.
  (6001, 1, 101, '88-1/2', '8812', '2026-11-20', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   1520.75, 'L', 'Compra de sementes', NULL),
  -- Eleven days late with a daily interest of 0.80 and a rebate of 15.00: only the discount is written.
  (6002, 1, 103, 'RPA-77', '77', '2026-11-25', '2026-12-10', '2026-12-10', NULL, 'V', 0, 0, 0, 15.00, 0, 0.80, 0,
   850.00, 'CP', 'Consultoria', NULL),
  -- A discount of 10 % until 31/12/2026.
  (6003, 1, 105, 'NF-57001', '57001', '2026-12-01', '2026-12-21', '2026-12-21', '2026-12-31', 'P', 10, 0, 0, 0,
   0, 0, 0, 2310.40, 'CP', 'Material de embalagem', NULL),
  (6004, 1, 102, 'CT-7201', '7201', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   12500.00, 'CP', 'Fretes de novembro', NULL),
  -- Seven days late with expenses of 5.00 and a fine of 20.00.
  (6005, 1, 101, '4611', '4611', '2026-12-01', '2026-12-14', '2026-12-14', NULL, 'V', 0, 0, 5.00, 0, 20.00, 0.50,
   0, 3000.00, 'CP', 'Compra de adubo', NULL),
  (6006, 1, 108, 'OS-340', '340', '2026-12-05', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   640.00, 'CP', 'Manutenção de tratores', NULL),
  (6007, 1, 104, 'FAT-12-2026', '122026', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0,
   0, 1874.33, 'CP', 'Energia elétrica', NULL),
  (6008, 1, 105, 'NF-57020', '57020', '2026-11-19', '2026-12-19', '2026-12-19', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   867.00, 'CP', 'Material de embalagem', NULL),
  -- Eleven days late: expenses of 5.00 and a fine of 64.01.
  (6009, 1, 105, 'NF-57033', '57033', '2026-11-10', '2026-12-10', '2026-12-10', NULL, 'V', 0, 0, 5.00, 0, 64.01,
   0.80, 0, 3280.81, 'CP', 'Material de embalagem', NULL),
  -- A boleto without a value of its own, with a rebate that the file does not carry.
  (6010, 1, 108, 'OS-352', '352', '2026-12-02', '2026-12-20', '2026-12-20', NULL, 'V', 0, 0, 0, 10.00, 0, 0, 0,
   450.00, 'CP', 'Peças de reposição', NULL),
-- Batch 601 (inconsistent).
  (6011, 1, 103, 'RPA-80', '80', '2026-12-01', '2026-12-22', '2026-12-22', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   300.00, 'CP', '', NULL),
  (6012, 1, 105, 'NF-57100', '57100', '2026-12-01', '2026-12-22', '2026-12-22', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   410.00, 'CP', '', NULL),
  (6013, 1, 104, 'FAT-12-2026B', '122027', '2026-12-01', '2026-12-22', '2026-12-22', NULL, 'V', 0, 0, 0, 0, 0, 0,
   0, 99.90, 'CP', '', NULL),
  (6014, 1, 101, '4620', '4620', '2026-12-01', '2026-12-22', '2026-12-22', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   125.00, 'CP', '', NULL),
  (6015, 1, 102, 'CT-7300', '7300', '2026-12-01', '2026-12-22', '2026-12-22', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   780.00, 'CP', '', NULL);

-- Credits, a payment order and TEDs.
INSERT INTO zelqa_fin.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,
    CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, FINALIDADE_DOC, TIPO_DOCUMENTO, TIPO_CONTA,
    CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR, CONTA_CORRENTE,
    DIGITO_CONTA_CORRENTE, CAMPO_LIVRE, INSTRUCAO, HORA_CONSULTA_SALDO, RAZAO_SOCIAL_FAVORECIDO,
    TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO, VALOR, VALOR_DOCUMENTO) VALUES
  (6101, 6001, 237, '01', 'Crédito em conta corrente', 1, '01', 'CC', 237, 1234, '5', '54321', '1', NULL, NULL,
   '2026-12-21 09:45:00', 'Agropecuária São João Ltda', 'J', '12.345.678/0001-95', 1520.75, 0),
  (6102, 6002, 237, '02', 'Ordem de pagamento', 1, '04', NULL, 237, 2345, '7', NULL, NULL, NULL,
   'Pagar no caixa após conferência da identidade do favorecido', NULL, 'José D''Ávila Conceição', 'F',
   '529.982.247-25', 850.00, 0),
  (6103, 6003, 237, '05', 'Crédito em conta real time', 1, '04', 'PP', 237, 1234, '5', '77001', '10', NULL, NULL,
   NULL, 'Distribuidora Ipê Amarelo Ltda', 'J', '45.678.901/0001-75', 2310.40, 0),
  (6104, 6004, 237, '07', 'TED CIP', 1, '04', 'PP', 341, 4321, '0', '0098765', '2', 'C', NULL, NULL,
   'Transportadora Irmãos Müller S.A.', 'J', '23.456.789/0001-95', 12500.00, 0),
  (6105, 6005, 237, '08', 'TED STR', 5, '04', 'CC', 1, 1234, NULL, '0011223', ' 67', 'C', NULL, NULL,
   'Agropecuária São João Ltda', 'J', '12.345.678/0001-95', 3000.00, 0);

-- Tracked bills (30) and boletos (31). The barcodes of the boletos carry their check digits (position 5):
-- 23795166500000867001234090001234567800123450, 34195166500003200501090012345678123456789012 and
-- 03396166600000000009000123456700000000001020.
INSERT INTO zelqa_fin.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,
    CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, FINALIDADE_DOC, TIPO_DOCUMENTO,
    CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR, CONTA_CORRENTE,
    DIGITO_CONTA_CORRENTE, CARTEIRA, NOSSO_NUMERO, CAMPO_LIVRE, DIGITO_CODIGO_BARRA, FATOR_VENCIMENTO,
    CODIGO_INDICE, CODIGO_RASTREAMENTO, MOEDA, RECONHECIMENTO_DIVIDA, CODIGO_MOTIVO_ALEGACAO,
    RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO, VALOR, VALOR_DOCUMENTO) VALUES
  (6106, 6006, 237, '30', 'Título DDA Bradesco', 1, '04', 237, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, '2026121600000001', NULL, NULL, NULL, 'Oficina Mecânica Três Irmãos', 'J', '56.789.012/0001-00',
   640.00, 640.00),
  (6107, 6007, 237, '30', 'Título DDA outros bancos', 1, '04', 341, NULL, NULL, NULL, NULL, NULL, NULL,
   '1090012345678123456789012', 5, NULL, NULL, '2026121600000002', '9', 'S', '0001',
   'Companhia Paulista de Força e Luz', 'J', '34.567.890/0001-30', 1874.33, 1874.33),
  (6108, 6008, 237, '31', 'Boleto Bradesco', 1, '04', 237, 1234, '5', '0007654', '3', '09', '00012345678',
   '1234090001234567800123450', 5, 1665, 9, NULL, NULL, NULL, NULL, 'Distribuidora Ipê Amarelo Ltda', 'J',
   '45.678.901/0001-75', 867.00, 867.00),
  (6109, 6009, 237, '31', 'Boleto de outros bancos', 1, '04', 341, NULL, NULL, NULL, NULL, NULL, NULL,
   '1090012345678123456789012', 5, 1665, 9, NULL, NULL, NULL, NULL, 'Distribuidora Ipê Amarelo Ltda', 'J',
   '45.678.901/0001-75', 3280.81, 3200.50),
  (6110, 6010, 237, '31', 'Boleto de outros bancos', 1, '04', 33, NULL, NULL, NULL, NULL, NULL, NULL,
   '9000123456700000000001020', 6, 1666, 9, NULL, NULL, NULL, NULL, 'Oficina Mecânica Três Irmãos', 'J',
   '56.789.012/0001-00', 450.00, 0),
-- Batch 601: a DOC, a boleto without its barcode, a tracked bill without its tracking code, a credit
-- without its account digit and a modality the layout does not know.
  (6111, 6011, 237, '03', 'DOC', 1, '04', 341, 4321, '0', '0012345', '6', NULL, NULL, 'C', NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, 'José D''Ávila Conceição', 'F', '529.982.247-25', 300.00, 0),
  (6112, 6012, 237, '31', 'Boleto de outros bancos', 1, '04', 341, NULL, NULL, NULL, NULL, NULL, NULL, '', NULL,
   1667, 9, NULL, NULL, NULL, NULL, 'Distribuidora Ipê Amarelo Ltda', 'J', '45.678.901/0001-75', 410.00, 410.00),
  (6113, 6013, 237, '30', 'Título DDA outros bancos', 1, '04', 341, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'Companhia Paulista de Força e Luz', 'J', '34.567.890/0001-30',
   99.90, 99.90),
  (6114, 6014, 237, '01', 'Crédito em conta corrente', 1, '01', 237, 1234, '5', '54321', NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'Agropecuária São João Ltda', 'J', '12.345.678/0001-95', 125.00, 0),
  (6115, 6015, 237, '09', 'Cheque administrativo', 1, '04', 341, 4321, '0', '0098765', '2', NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, 'Transportadora Irmãos Müller S.A.', 'J', '23.456.789/0001-95', 780.00, 0);

INSERT INTO zelqa_fin.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE, DATA,
                                            USUARIO, DATA_PAGAMENTO, VALOR_TOTAL, SITUACAO, TIPO, NOME_ARQUIVO,
                                            REMESSA_PIX) VALUES
  (600, 1, 60, '2026-12-15', 'ANA', '2026-12-21', 32293.29, 'A', 'E', NULL, 0),
  (601, 1, 60, '2026-12-15', 'ANA', '2026-12-22', 1714.90, 'A', 'E', NULL, 0);

INSERT INTO zelqa_fin.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO,
                                                 SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES
  (60201, 600, 6001, 6101, NULL),
  (60202, 600, 6002, 6102, NULL),
  (60203, 600, 6003, 6103, NULL),
  (60204, 600, 6004, 6104, NULL),
  (60205, 600, 6005, 6105, NULL),
  (60206, 600, 6006, 6106, NULL),
  (60207, 600, 6007, 6107, NULL),
  (60208, 600, 6008, 6108, NULL),
  (60209, 600, 6009, 6109, NULL),
  (60210, 600, 6010, 6110, NULL),
  (60211, 601, 6011, 6111, NULL),
  (60212, 601, 6012, 6112, NULL),
  (60213, 601, 6013, 6113, NULL),
  (60214, 601, 6014, 6114, NULL),
  (60215, 601, 6015, 6115, NULL);

-- The transfer of batch 600 to the company's own account at Banco do Brasil, by TED.
INSERT INTO zelqa_fin.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO,
    SEQUENCIAL_CONTA_DESTINO, DOCUMENTO, COMPLEMENTO, VALOR, MODALIDADE_PAGAMENTO, TIPO_DOC, FINALIDADE_DOC,
    TIPO_CONTA, RETORNO) VALUES
  (6301, 600, 2, 'TRF-2026-12B', 'Reserva de caixa', 5000.00, '08', 'C', 10, 'CC', NULL);
