-- Demo data of Bradesco's CNAB240 payment file: a second account of company 1 at Bradesco (237), kept apart
-- from the PAGFOR account (its own agency, account, agreement and folders remessa/bradesco240/ and
-- retorno/bradesco240/), and two batches:
--   240 approved, a payment of every record kind and modality the layout writes: a credit in account and a
--      TED (Segments A+B), a PIX by e-mail key (45) and a PIX by bank data (47) (Segments A+B and the PIX form
--      of J and J-52), a Bradesco boleto and a boleto of the account's own bank (J+J-52), a utility bill (O),
--      an FGTS payment (O+W), DARF, GPS and DARF Simples (N, generic blocks), DARJ (N, block 21) and GARE
--      ICMS (N, block of 22 to 24);
--   241 approved, stopped by the remessa log: a TED without the payee's account and a Bradesco boleto without
--      its "Nosso Número".
-- Bank 237's row names one of its two layouts; "banking bank-layout 237 bradescocnab240" makes this account's
-- batches go out in this layout (and "banking bank-layout 237 bradesco" puts PAGFOR back).

INSERT INTO zelqa_fin.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, NOME, ENDERECO) VALUES
  (61, 237, '2856', '3', 'Bradesco Campinas Cambuí', 'Rua Maria Monteiro, 830');

INSERT INTO zelqa_fin.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA,
                                      DIGITO_CONTA, NOME, IDENTIFICACAO_EMPRESA, CONTA_COMPLEMENTAR,
                                      CODIGO_CONVENIO_PAGFOR) VALUES
  (61, 61, 1, '77001', '8', 'Bradesco Pagamentos CNAB240', '000000077001', '', '448812');

INSERT INTO zelqa_fin.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, QUANTIDADE_APROVACAO,
    CODIGO_TIPO_BAIXA, CODIGO_ESPECIE_MOVIMENTO, CODIGO_HISTORICO_BANCARIO, DIRETORIO_ARQUIVO_REMESSA,
    DIRETORIO_ARQUIVO_RETORNO, NUMERO_PAGAMENTO, SEQUENCIAL_PAGA_ELETRONICO) VALUES
  (61, 237, 1, 3, 'PGE', 10, '/tmp/banking-demo/remessa/bradesco240/', '/tmp/banking-demo/retorno/bradesco240/', 1,
   0);

-- Payables of batches 240 (payment date Monday 21/12/2026) and 241.
INSERT INTO zelqa_fin.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO,
    NUMERO_TITULO_BANCO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, DATA_DESCONTO, TIPO_DESCONTO,
    DESCONTO, DESCONTO_DIARIO, DESPESAS, ABATIMENTO, MULTA, MORA_DIARIA, TAXA_BOLETO, VALOR, ORIGEM,
    OBSERVACAO_PAGFOR, DATA_BAIXA) VALUES
  (24001, 1, 101, '4710', '4710', '2026-11-20', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   1840.00, 'CP', 'Compra de sementes', NULL),
  (24002, 1, 102, 'CT-7300', '7300', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   9350.00, 'CP', 'Fretes de dezembro', NULL),
  (24003, 1, 103, '95', '95', '2026-12-02', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   720.00, 'CP', 'Consultoria agronômica', NULL),
  (24004, 1, 105, 'NF-57010', '57010', '2026-12-03', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   1333.33, 'CP', 'Material de embalagem', NULL),
  (24005, 1, 105, 'NF-57044', '57044', '2026-11-19', '2026-12-19', '2026-12-19', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   867.00, 'CP', 'Material de embalagem', NULL),
  (24006, 1, 108, 'OS-340', '340', '2026-12-05', '2027-01-05', '2027-01-05', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   410.00, 'CP', 'Manutenção de tratores', NULL),
  (24007, 1, 104, 'FAT-12-2026', '122026', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0,
   0, 1874.33, 'CP', 'Energia elétrica', NULL),
  (24008, 1, 106, 'FGTS-11-2026', '112026', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0,
   0, 4120.00, 'RH', 'FGTS de novembro', NULL),
  (24009, 1, 107, 'DARF-0561', '0561', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 12.34, 0,
   0, 2750.00, 'RH', 'IRRF salários', NULL),
  (24010, 1, 107, 'GPS-2100', '2100', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   6300.00, 'RH', 'INSS de novembro', NULL),
  (24011, 1, 107, 'DAS-11-2026', '112026', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   19200.00, 'CP', 'Simples Nacional', NULL),
  (24012, 1, 107, 'DARJ-2026/11', '202611', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 8.50,
   0, 0, 1520.00, 'CP', 'ICMS Rio de Janeiro', NULL),
  (24013, 1, 107, 'GARE-11-2026', '112026', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 4.10,
   0, 0, 3480.00, 'CP', 'ICMS São Paulo', NULL),
  (24014, 1, 102, 'CT-7301', '7301', '2026-12-01', '2026-12-22', '2026-12-22', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   640.00, 'CP', '', NULL),
  (24015, 1, 105, 'NF-57090', '57090', '2026-12-01', '2026-12-22', '2026-12-22', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   215.00, 'CP', '', NULL);

-- Credit in account at Bradesco (01, clearing code 000) and a TED to another bank (41, clearing code 018).
INSERT INTO zelqa_fin.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,
    CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, FINALIDADE_DOC, COMP_TIPO_SERVICO,
    INDICATIVO_FORMA_PAGAMENTO, TIPO_DOCUMENTO, TIPO_CONTA, CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR,
    DIGITO_AGENCIA_FORNECEDOR, CONTA_CORRENTE, DIGITO_CONTA_CORRENTE, CODIGO_COMPENSACAO, RAZAO_SOCIAL_FAVORECIDO,
    TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO, VALOR, VALOR_DOCUMENTO, TIPO_CHAVE, CHAVE_PIX, PIX_QRCODE) VALUES
  (24101, 24001, 237, '01', 'Crédito em conta corrente', 20, '01', '01', '01', 'CC', 237, 2856, '3', '0054321', '7',
   '000', 'Agropecuária São João Ltda', 'J', '12.345.678/0001-95', 1840.00, 0, NULL, NULL, NULL),
  (24102, 24002, 237, '41', 'TED outra titularidade', 20, '01', '01', '02', '02', 341, 4321, '0', '0098765', '2',
   '018', 'Transportadora Irmãos Müller S.A.', 'J', '23.456.789/0001-95', 9350.00, 0, NULL, NULL, NULL),
-- PIX by key (45): an e-mail key, written as stored (a key is case-sensitive); PIX by bank data (47).
  (24103, 24003, 237, '45', 'PIX por chave', 20, '01', '01', '01', 'CC', 237, NULL, NULL, NULL, NULL,
   '009', 'José D''Ávila Conceição', 'F', '529.982.247-25', 720.00, 0, '02', 'Jose.Davila@exemplo.com.br', NULL),
  (24104, 24004, 237, '47', 'PIX por dados bancários', 20, '01', '01', '01', 'CC', 341, 4321, '0', '0011223',
   '9', '009', 'Distribuidora Ipê Amarelo Ltda', 'J', '45.678.901/0001-75', 1333.33, 0, '05', NULL, NULL),
-- Batch 241: a TED without the payee's account.
  (24114, 24014, 237, '41', 'TED outra titularidade', 20, '01', '01', '02', 'CC', 341, 4321, '0', NULL, NULL,
   '018', 'Transportadora Irmãos Müller S.A.', 'J', '23.456.789/0001-95', 640.00, 0, NULL, NULL, NULL);

-- Boletos: Bradesco's own (31 to bank 237: wallet, "Nosso Número" and the payee's account) and one of the
-- account's bank (30); both have their barcode's check digit computed. Batch 241's Bradesco boleto has no
-- "Nosso Número".
INSERT INTO zelqa_fin.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,
    CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, FINALIDADE_DOC, TIPO_DOCUMENTO,
    CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR, CONTA_CORRENTE,
    DIGITO_CONTA_CORRENTE, RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO, VALOR,
    VALOR_DOCUMENTO, DIGITO_CODIGO_BARRA, FATOR_VENCIMENTO, CODIGO_INDICE, CARTEIRA, NOSSO_NUMERO, CAMPO_LIVRE,
    RAZAO_SOCIAL_PAGADOR, TIPO_PESSOA_PAGADOR, CNPJ_CPF_PAGADOR, RAZAO_SOCIAL_SACADOR, TIPO_PESSOA_SACADOR,
    CNPJ_CPF_SACADOR) VALUES
  (24105, 24005, 237, '31', 'Boleto de outros bancos', 20, '01', 237, 2856, '3', '0012345', '1',
   'Distribuidora Ipê Amarelo Ltda', 'J', '45.678.901/0001-75', 867.00, 0, 0, 1665, 9, '09', '00012345678',
   '2372090001234567800123450', 'Comércio de Grãos Serra Azul Ltda', 'J', '11.222.333/0001-81',
   'Banco Fomento Mercantil S.A.', 'J', '56.789.012/0001-00'),
  (24106, 24006, 237, '30', 'Boleto do próprio banco', 20, '01', 237, NULL, NULL, NULL, NULL,
   'Oficina Mecânica Três Irmãos', 'J', '56.789.012/0001-00', 410.00, 0, 0, 1682, 9, '09', '00000000340',
   '2856090000000034000770010', 'Comércio de Grãos Serra Azul Ltda', 'J', '11.222.333/0001-81', NULL, NULL,
   NULL),
  (24115, 24015, 237, '31', 'Boleto de outros bancos', 20, '01', 237, 2856, '3', '0012345', '1',
   'Distribuidora Ipê Amarelo Ltda', 'J', '45.678.901/0001-75', 215.00, 0, 0, 1666, 9, '09', NULL,
   '2372090001234567900123450', 'Comércio de Grãos Serra Azul Ltda', 'J', '11.222.333/0001-81', NULL, NULL,
   NULL);

-- A utility bill (11, Segment O) and an FGTS payment (11, Segments O and W: revenue code, taxpayer and the FGTS
-- identifier).
INSERT INTO zelqa_fin.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,
    CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, FINALIDADE_DOC, TIPO_DOCUMENTO,
    RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO, VALOR, VALOR_DOCUMENTO, CODIGO_BARRA_BOLETO,
    DATA_VENCIMENTO_BOLETO, DATA_PAGAMENTO_BOLETO, NOSSO_NUMERO, PAGAMENTO_FGTS, ID_FGTS,
    NUMERO_LACRE_CONECT_SOCIAL, DIGITO_LACRE_CONECT_SOCIAL, CODIGO_RECEITA_TRIBUTO, TIPO_CONTRIBUINTE,
    ID_CONTRIBUINTE) VALUES
  (24107, 24007, 237, '11', 'Conta de consumo', 98, '01', 'Companhia Paulista de Força e Luz', 'J',
   '34.567.890/0001-30', 1874.33, 1874.33, '83620000018743300481000123456789012026112015',
   '2026-12-21', '2026-12-21', 'UC-4810001234', 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (24108, 24008, 237, '11', 'FGTS com código de barras', 22, '01', 'Caixa Econômica Federal', 'J',
   '00.360.305/0001-04', 4120.00, 4120.00, '85860000041200001791123450001112202611202612',
   '2026-12-21', '2026-12-21', '', 1, '0001112202611', '123456789', '01', '0181', '01', '11.222.333/0001-81');

-- Tributes without barcode: DARF (16), GPS (17), DARF Simples (18), DARJ (21) and GARE ICMS (22), Segment N.
INSERT INTO zelqa_fin.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,
    CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, FINALIDADE_DOC, TIPO_DOCUMENTO,
    RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO, VALOR, VALOR_DOCUMENTO, TIPO_CONTRIBUINTE,
    ID_CONTRIBUINTE, NOME_CONTRIBUINTE, CODIGO_RECEITA_TRIBUTO, NUMERO_REFERENCIA_TRIBUTO, EXERCICIO,
    VALOR_RECEITA_BRUTA_ACUMULADA, VALOR_OUTRAS_ENTIDADES, CODIGO_PARAMETRO_PAG_INSS, INSCRICAO_ESTADUAL,
    CODIGO_DIVIDA_ATIVA, NUMERO_PARCELA_NOTIFICACAO) VALUES
  (24109, 24009, 237, '16', 'DARF', 22, '01', 'Secretaria da Receita Federal do Brasil', 'J', '00.394.460/0058-87',
   2750.00, 0, '02', '11.222.333/0001-81', 'Comércio de Grãos Serra Azul Ltda', '0561', '10203040506070809',
   '30112026', NULL, 5.00, NULL, NULL, NULL, NULL),
  (24110, 24010, 237, '17', 'GPS', 22, '01', 'Instituto Nacional do Seguro Social', 'J', '29.979.036/0001-40',
   6300.00, 0, '01', '11.222.333/0001-81', 'Comércio de Grãos Serra Azul Ltda', '2100', '', '112026',
   NULL, 150.00, 1, NULL, NULL, NULL),
  (24111, 24011, 237, '18', 'DARF Simples', 22, '01', 'Secretaria da Receita Federal do Brasil', 'J',
   '00.394.460/0058-87', 19200.00, 0, '02', '11.222.333/0001-81', 'Comércio de Grãos Serra Azul Ltda', '24006', '',
   '30112026', 480000.00, 0, NULL, NULL, NULL, NULL),
  (24112, 24012, 237, '21', 'DARJ', 22, '01', 'Secretaria de Estado de Fazenda do Rio de Janeiro', 'J',
   '42.498.600/0001-71', 1520.00, 0, '02', '11.222.333/0001-81', 'Comércio de Grãos Serra Azul Ltda', '0310', '',
   '112026', NULL, 0, NULL, '12.345.678', NULL, NULL),
  (24113, 24013, 237, '22', 'GARE ICMS', 22, '01', 'Secretaria da Fazenda do Estado de São Paulo', 'J',
   '46.377.222/0001-29', 3480.00, 0, '02', '11.222.333/0001-81', 'Comércio de Grãos Serra Azul Ltda', '0462', '',
   '112026', NULL, 2.00, NULL, '244.111.222.333', '1234567890123', '0000000000042');

INSERT INTO zelqa_fin.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE, DATA,
                                            USUARIO, DATA_PAGAMENTO, VALOR_TOTAL, SITUACAO, TIPO, NOME_ARQUIVO,
                                            REMESSA_PIX) VALUES
  (240, 1, 61, '2026-12-14', 'ANA', '2026-12-21', 53764.66, 'A', 'E', NULL, 1),
  (241, 1, 61, '2026-12-15', 'ANA', '2026-12-22', 855.00, 'A', 'E', NULL, 0);

INSERT INTO zelqa_fin.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO,
                                                 SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES
  (24001, 240, 24001, 24101, NULL),
  (24002, 240, 24002, 24102, NULL),
  (24003, 240, 24003, 24103, NULL),
  (24004, 240, 24004, 24104, NULL),
  (24005, 240, 24005, 24105, NULL),
  (24006, 240, 24006, 24106, NULL),
  (24007, 240, 24007, 24107, NULL),
  (24008, 240, 24008, 24108, NULL),
  (24009, 240, 24009, 24109, NULL),
  (24010, 240, 24010, 24110, NULL),
  (24011, 240, 24011, 24111, NULL),
  (24012, 240, 24012, 24112, NULL),
  (24013, 240, 24013, 24113, NULL),
  (24014, 241, 24014, 24114, NULL),
  (24015, 241, 24015, 24115, NULL);

-- The occurrence codes of the CNAB240 return for Bradesco, as the other CNAB240 banks have them.
INSERT INTO zelqa_fin.OCORRENCIA_RETORNO (CODIGO_BANCO, DIGITO_BANCARIO, DESCRICAO)
  SELECT 237, O.DIGITO_BANCARIO, O.DESCRICAO FROM zelqa_fin.OCORRENCIA_RETORNO O
   WHERE O.CODIGO_BANCO = 756
     AND NOT EXISTS (SELECT 1 FROM zelqa_fin.OCORRENCIA_RETORNO B
                      WHERE B.CODIGO_BANCO = 237 AND B.DIGITO_BANCARIO = O.DIGITO_BANCARIO);
