-- Demo data of Santander's payment file: an account of company 1 at Santander (033), agency 3069-7, account
-- 13000456-1, company identification 4321987 at the bank (agreement code 033 03069 000004321987), folders
-- remessa/santander/ and retorno/santander/, and two batches:
--   800 approved, a payment of every record kind, modality and tribute block the layout writes: credits in
--       account (01), a TED (03 through the TED's clearing house 018), a savings credit (05), a payment order
--       (10) and a supplier payment (20), all Segments A+B, one of them a transfer to the company's own
--       account 81; a Santander boleto (30) and another bank's (31), Segments J+J-52; a utility bill (11,
--       Segment O); DARF (16), GPS (17), DARF Simples (18), GARE ICMS (22), IPVA (25), licensing (26) and
--       DPVAT (27), Segments N+B;
--   801 approved, stopped by the remessa log: a DOC (clearing house 700: banks stopped DOC transfers on
--       29/02/2024), a modality 35 (its Segment I cannot hold the agreement code), a boleto whose barcode's
--       check digit is wrong, a DARF Simples without its gross revenue and a payment without its service type.

INSERT INTO zelqa_fin.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, NOME, ENDERECO) VALUES
  (80, 33, '3069', '7', 'Santander Campinas Centro', 'Rua Conceição, 233');

INSERT INTO zelqa_fin.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA,
                                      DIGITO_CONTA, NOME, IDENTIFICACAO_EMPRESA, CONTA_COMPLEMENTAR,
                                      CODIGO_CONVENIO_PAGFOR) VALUES
  (80, 80, 1, '13000456', '1', 'Santander Pagamentos', '4321987', '', ''),
  (81, 80, 1, '13000789', '4', 'Santander Reserva', '4321987', '', '');

UPDATE zelqa_fin.BANCO SET SEQUENCIAL_CONTA_CORRENTE = 80 WHERE CODIGO_BANCO = 33;

INSERT INTO zelqa_fin.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, QUANTIDADE_APROVACAO,
    CODIGO_TIPO_BAIXA, CODIGO_ESPECIE_MOVIMENTO, CODIGO_HISTORICO_BANCARIO, DIRETORIO_ARQUIVO_REMESSA,
    DIRETORIO_ARQUIVO_RETORNO, NUMERO_PAGAMENTO, SEQUENCIAL_PAGA_ELETRONICO) VALUES
  (80, 33, 1, 3, 'PGE', 10, '/tmp/banking-demo/remessa/santander/', '/tmp/banking-demo/retorno/santander/', 7, 0);

-- Payables of batches 800 (payment date Monday 21/12/2026) and 801 (Tuesday 22/12/2026). 80002 is six days
-- late (fine and interest); 80003 has a discount until the payment date; 80009 has expenses.
INSERT INTO zelqa_fin.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO,
    NUMERO_TITULO_BANCO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, DATA_DESCONTO, TIPO_DESCONTO,
    DESCONTO, DESCONTO_DIARIO, DESPESAS, ABATIMENTO, MULTA, MORA_DIARIA, TAXA_BOLETO, VALOR, ORIGEM,
    OBSERVACAO_PAGFOR, DATA_BAIXA) VALUES
  (80001, 1, 101, '4810', '4810', '2026-11-20', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   1840.00, 'CP', 'Compra de sementes', NULL),
  (80002, 1, 102, 'CT-8300', '8300', '2026-11-15', '2026-12-15', '2026-12-15', NULL, 'V', 0, 0, 0, 0, 50.00, 2.50,
   0, 9285.00, 'CP', 'Fretes de novembro', NULL),
  (80003, 1, 103, '96', '96', '2026-12-02', '2026-12-21', '2026-12-21', '2026-12-21', 'V', 20.00, 0, 0, 0, 0, 0, 0,
   740.00, 'CP', 'Consultoria agronômica', NULL),
  (80004, 1, 108, 'OS-350', '350', '2026-12-05', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   310.00, 'CP', 'Revisão de tratores', NULL),
  (80005, 1, 105, 'NF-58010', '58010', '2026-12-03', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   1333.33, 'CP', 'Material de embalagem', NULL),
  (80006, 1, 105, 'NF-58044', '58044', '2026-11-21', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   867.00, 'CP', 'Material de embalagem', NULL),
  (80007, 1, 108, 'OS-360', '360', '2026-12-05', '2027-01-05', '2027-01-05', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   410.00, 'CP', 'Manutenção de tratores', NULL),
  (80008, 1, 104, 'FAT-12-2026', '122026', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0,
   0, 1874.33, 'CP', 'Energia elétrica', NULL),
  (80009, 1, 107, 'DARF-0561', '0561', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 12.34, 0, 0, 0,
   0, 2750.00, 'RH', 'IRRF salários', NULL),
  (80010, 1, 107, 'GPS-2100', '2100', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   6300.00, 'RH', 'INSS de novembro', NULL),
  (80011, 1, 107, 'DAS-11-2026', '112026', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   19224.00, 'CP', 'Simples Nacional', NULL),
  (80012, 1, 107, 'GARE-11-2026', '112026', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 4.10,
   0, 0, 3480.00, 'CP', 'ICMS São Paulo', NULL),
  (80013, 1, 107, 'IPVA-2027-1', '20271', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   1250.00, 'CP', 'IPVA do caminhão', NULL),
  (80014, 1, 107, 'LIC-2027', '2027', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   160.00, 'CP', 'Licenciamento do caminhão', NULL),
  (80015, 1, 107, 'DPVAT-2027', '2027', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   100.00, 'CP', 'DPVAT do caminhão', NULL),
  (80016, 1, 102, 'CT-8301', '8301', '2026-12-01', '2026-12-22', '2026-12-22', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   640.00, 'CP', '', NULL),
  (80017, 1, 101, '4811', '4811', '2026-12-01', '2026-12-22', '2026-12-22', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   990.00, 'CP', '', NULL),
  (80018, 1, 105, 'NF-58090', '58090', '2026-12-01', '2026-12-22', '2026-12-22', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   215.00, 'CP', '', NULL),
  (80019, 1, 107, 'DAS-12-2026', '122026', '2026-12-01', '2026-12-22', '2026-12-22', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   800.00, 'CP', '', NULL),
  (80020, 1, 103, '97', '97', '2026-12-02', '2026-12-22', '2026-12-22', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   300.00, 'CP', '', NULL);

-- Credits (Segments A+B): a credit in a Santander account (01), a TED through the TED's clearing house
-- (03 with 018), a savings credit (05), a payment order (10) and a supplier payment (20). Batch 801: a DOC
-- (03 with 700), a modality 35 and a credit without its service type.
INSERT INTO zelqa_fin.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,
    CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, FINALIDADE_DOC, TIPO_DOCUMENTO, TIPO_CONTA,
    CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR, CONTA_CORRENTE,
    DIGITO_CONTA_CORRENTE, CODIGO_COMPENSACAO, RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO,
    VALOR, VALOR_DOCUMENTO, NOSSO_NUMERO) VALUES
  (80101, 80001, 33, '01', 'Crédito em conta corrente', 20, '01', 'CC', 33, 1234, '5', '0054321', '7', '000',
   'Agropecuária São João Ltda', 'J', '12.345.678/0001-95', 1840.00, 0, NULL),
  (80102, 80002, 33, '03', 'DOC/TED', 20, '01', 'CC', 341, 4321, '0', '0098765', '2', '018',
   'Transportadora Irmãos Müller S.A.', 'J', '23.456.789/0001-95', 9350.00, 0, NULL),
  (80103, 80003, 33, '05', 'Crédito em conta poupança', 20, '01', 'PP', 33, 1234, '5', '0011122', '3', '000',
   'José D''Ávila Conceição', 'F', '529.982.247-25', 720.00, 0, NULL),
  (80104, 80004, 33, '10', 'Ordem de pagamento', 20, '01', 'CC', 33, 3069, '7', NULL, NULL, '000',
   'Oficina Mecânica Três Irmãos', 'J', '56.789.012/0001-00', 310.00, 0, NULL),
  (80105, 80005, 33, '20', 'Pagamento a fornecedor', 20, '01', 'CC', 33, 1234, '5', '0022334', '45', '000',
   'Distribuidora Ipê Amarelo Ltda', 'J', '45.678.901/0001-75', 1333.33, 0, '58010'),
  (80116, 80016, 33, '03', 'DOC/TED', 20, '01', 'CC', 341, 4321, '0', '0098765', '2', '700',
   'Transportadora Irmãos Müller S.A.', 'J', '23.456.789/0001-95', 640.00, 0, NULL),
  (80117, 80017, 33, '35', 'Pagamento de OCT', 20, '01', 'CC', 33, 1234, '5', '0054321', '7', '000',
   'Agropecuária São João Ltda', 'J', '12.345.678/0001-95', 990.00, 0, NULL),
  (80120, 80020, 33, '01', 'Crédito em conta corrente', NULL, '01', 'CC', 33, 1234, '5', '0011122', '3', '000',
   'José D''Ávila Conceição', 'F', '529.982.247-25', 300.00, 0, NULL);

-- Boletos (Segments J+J-52): Santander's own (30) and another bank's (31), their barcodes as read from the
-- slips (check digits computed); batch 801's boleto has a barcode whose check digit is wrong.
INSERT INTO zelqa_fin.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,
    CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, FINALIDADE_DOC, TIPO_DOCUMENTO,
    CODIGO_BANCO_FORNECEDOR, RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO, VALOR,
    VALOR_DOCUMENTO, CODIGO_BARRA_BOLETO, LINHA_DIGITAVEL_BOLETO, RAZAO_SOCIAL_PAGADOR, TIPO_PESSOA_PAGADOR,
    CNPJ_CPF_PAGADOR, RAZAO_SOCIAL_SACADOR, TIPO_PESSOA_SACADOR, CNPJ_CPF_SACADOR) VALUES
  (80106, 80006, 33, '30', 'Boleto do próprio banco', 20, '01', 33, 'Distribuidora Ipê Amarelo Ltda', 'J',
   '45.678.901/0001-75', 867.00, 867.00, '03396166700000867009123456700000000123450101', NULL,
   'Comércio de Grãos Serra Azul Ltda', 'J', '11.222.333/0001-81', 'Banco Fomento Mercantil S.A.', 'J',
   '56.789.012/0001-00'),
  (80107, 80007, 33, '31', 'Boleto de outros bancos', 20, '01', 341, 'Oficina Mecânica Três Irmãos', 'J',
   '56.789.012/0001-00', 410.00, 410.00, '34191168200000410001090000034012345678901000', NULL,
   'Comércio de Grãos Serra Azul Ltda', 'J', '11.222.333/0001-81', NULL, NULL, NULL),
  (80118, 80018, 33, '31', 'Boleto de outros bancos', 20, '01', 341, 'Distribuidora Ipê Amarelo Ltda', 'J',
   '45.678.901/0001-75', 215.00, 215.00, '34193166800000215001090000034112345678901000', NULL,
   'Comércio de Grãos Serra Azul Ltda', 'J', '11.222.333/0001-81', NULL, NULL, NULL);

-- A utility bill (11, Segment O), its creditor named as the taxpayer.
INSERT INTO zelqa_fin.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,
    CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, FINALIDADE_DOC, TIPO_DOCUMENTO,
    RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO, NOME_CONTRIBUINTE, VALOR, VALOR_DOCUMENTO,
    CODIGO_BARRA_BOLETO) VALUES
  (80108, 80008, 33, '11', 'Conta de consumo', 98, '01', 'Companhia Paulista de Força e Luz', 'J',
   '34.567.890/0001-30', 'Companhia Paulista de Força e Luz', 1874.33, 1874.33,
   '83620000018743300481000123456789012026112015');

-- Tributes (Segments N+B): DARF (16), GPS (17), DARF Simples (18: 19,224.00 of a gross revenue of
-- 480,000.00 is 400.5 hundredths of a percent, written 400), GARE ICMS (22), IPVA (25), licensing (26) and
-- DPVAT (27); batch 801's DARF Simples has no gross revenue.
INSERT INTO zelqa_fin.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,
    CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, FINALIDADE_DOC, TIPO_DOCUMENTO,
    RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO, VALOR, VALOR_DOCUMENTO, TIPO_CONTRIBUINTE,
    ID_CONTRIBUINTE, NOME_CONTRIBUINTE, CODIGO_RECEITA_TRIBUTO, NUMERO_REFERENCIA_TRIBUTO, EXERCICIO,
    VALOR_RECEITA_BRUTA_ACUMULADA, INSCRICAO_ESTADUAL, CODIGO_DIVIDA_ATIVA, NUMERO_PARCELA_NOTIFICACAO, RENAVAM,
    NOVO_RENAVAM, UNIDADE_FEDERATIVA, CODIGO_MUNICIPIO, PLACA) VALUES
  (80109, 80009, 33, '16', 'DARF', 22, '01', 'Secretaria da Receita Federal do Brasil', 'J', '00.394.460/0058-87',
   2750.00, 0, '02', '11.222.333/0001-81', 'Comércio de Grãos Serra Azul Ltda', '0561', '10203040506070809',
   '30112026', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (80110, 80010, 33, '17', 'GPS', 22, '01', 'Instituto Nacional do Seguro Social', 'J', '29.979.036/0001-40',
   6300.00, 0, '01', '11.222.333/0001-81', 'Comércio de Grãos Serra Azul Ltda', '2100', '', '112026', NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (80111, 80011, 33, '18', 'DARF Simples', 22, '01', 'Secretaria da Receita Federal do Brasil', 'J',
   '00.394.460/0058-87', 19224.00, 0, '02', '11.222.333/0001-81', 'Comércio de Grãos Serra Azul Ltda', '6106', '',
   '30112026', 480000.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (80112, 80012, 33, '22', 'GARE ICMS', 22, '01', 'Secretaria da Fazenda do Estado de São Paulo', 'J',
   '46.377.222/0001-29', 3480.00, 0, '02', '11.222.333/0001-81', 'Comércio de Grãos Serra Azul Ltda', '0462', '',
   '112026', NULL, '244.111.222.333', '1234567890123', '0000000000042', NULL, NULL, NULL, NULL, NULL),
  (80113, 80013, 33, '25', 'IPVA', 22, '01', 'Secretaria da Fazenda do Estado de São Paulo', 'J',
   '46.377.222/0001-29', 1250.00, 0, '02', '11.222.333/0001-81', 'Comércio de Grãos Serra Azul Ltda', '', '',
   '2027', NULL, NULL, NULL, '1', '123456789', '00123456789', 'SP', '6291', 'ABC1D23'),
  (80114, 80014, 33, '26', 'Licenciamento', 22, '01', 'Departamento Estadual de Trânsito de São Paulo', 'J',
   '15.519.361/0001-16', 160.00, 0, '02', '11.222.333/0001-81', 'Comércio de Grãos Serra Azul Ltda', '', '',
   '2027', NULL, NULL, NULL, NULL, '123456789', '00123456789', 'SP', '6291', 'ABC1D23'),
  (80115, 80015, 33, '27', 'DPVAT', 22, '01', 'Seguradora Líder dos Consórcios do Seguro DPVAT', 'J',
   '09.248.608/0001-04', 100.00, 0, '02', '11.222.333/0001-81', 'Comércio de Grãos Serra Azul Ltda', '', '',
   '2027', NULL, NULL, NULL, NULL, '123456789', '00123456789', 'SP', '6291', 'ABC1D23'),
  (80119, 80019, 33, '18', 'DARF Simples', 22, '01', 'Secretaria da Receita Federal do Brasil', 'J',
   '00.394.460/0058-87', 800.00, 0, '02', '11.222.333/0001-81', 'Comércio de Grãos Serra Azul Ltda', '6106', '',
   '30112026', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);

INSERT INTO zelqa_fin.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE, DATA,
                                            USUARIO, DATA_PAGAMENTO, VALOR_TOTAL, SITUACAO, TIPO, NOME_ARQUIVO,
                                            REMESSA_PIX) VALUES
  (800, 1, 80, '2026-12-14', 'ANA', '2026-12-21', 54968.66, 'A', 'E', NULL, 0),
  (801, 1, 80, '2026-12-15', 'ANA', '2026-12-22', 2945.00, 'A', 'E', NULL, 0);

INSERT INTO zelqa_fin.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO,
                                                 SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES
  (80001, 800, 80001, 80101, NULL),
  (80002, 800, 80002, 80102, NULL),
  (80003, 800, 80003, 80103, NULL),
  (80004, 800, 80004, 80104, NULL),
  (80005, 800, 80005, 80105, NULL),
  (80006, 800, 80006, 80106, NULL),
  (80007, 800, 80007, 80107, NULL),
  (80008, 800, 80008, 80108, NULL),
  (80009, 800, 80009, 80109, NULL),
  (80010, 800, 80010, 80110, NULL),
  (80011, 800, 80011, 80111, NULL),
  (80012, 800, 80012, 80112, NULL),
  (80013, 800, 80013, 80113, NULL),
  (80014, 800, 80014, 80114, NULL),
  (80015, 800, 80015, 80115, NULL),
  (80016, 801, 80016, 80116, NULL),
  (80017, 801, 80017, 80117, NULL),
  (80018, 801, 80018, 80118, NULL),
  (80019, 801, 80019, 80119, NULL),
  (80020, 801, 80020, 80120, NULL);

-- A transfer of batch 800 to the company's own reserve account at Santander (credit in account, 01).
INSERT INTO zelqa_fin.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO,
    SEQUENCIAL_CONTA_DESTINO, DOCUMENTO, COMPLEMENTO, VALOR, MODALIDADE_PAGAMENTO, TIPO_DOC, FINALIDADE_DOC,
    TIPO_CONTA, RETORNO) VALUES
  (80501, 800, 81, 'TRF-2026-12-S', 'Reserva de caixa', 5000.00, '01', 'TRANSF', 20, 'CC', NULL);
