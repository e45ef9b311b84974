-- Demo data of Itaú's 240-position payment file: an account of company 1 at Itaú (341, agency 1500, account
-- 45123-9, folders remessa/itau/ and retorno/itau/), and two batches:
--   700 approved, a payment of every record kind and tribute block the layout writes: a credit to an Itaú
--      account and a payment cheque (Segments A+B, Itaú's account block), a TED to another bank, a transfer to
--      the company's own account at Banco do Brasil (two-character account digit), a PIX by e-mail key (45:
--      A+B with the key) and a PIX by QR code (47: A+B+J+J-52 with the QR code and key), a boleto of Itaú (30)
--      and one of Bradesco with a rebate (31) (J+J-52+B), a utility bill paid by its digitable line (13,
--      Segment O), and the tributes GPS, DARF (late: fine and interest), DARF Simples, GARE-SP ICMS, IPVA (with
--      a rebate) and DPVAT (Segment N and its Segment B);
--   701 approved, stopped by the remessa log: a payable without a payment form, a DOC, a utility bill without
--      its digitable line and a boleto whose barcode check digit is wrong.
-- Bank 341's row names this layout ("banking bank-layout 341 itau" puts it back if it was changed).

INSERT INTO zelqa_mat.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, NOME_FANTASIA, TIPO_PESSOA, CGC, INSCRICAO_ESTADUAL,
                                  ENDERECO, NUMERO, BAIRRO, CIDADE, CEP, UF, EMAIL, TELEFONE) VALUES
  (170, 'Secretaria da Fazenda e Planejamento de São Paulo', 'Sefaz-SP', 'J', '46.377.222/0001-29', '',
   'Avenida Rangel Pestana', '300', 'Sé', 'São Paulo', '01017-911', 'SP', '', '(11) 3243-3400'),
  (171, 'Departamento Estadual de Trânsito de São Paulo', 'Detran-SP', 'J', '15.519.361/0001-16', '',
   'Rua João Brícola', '32', 'Centro', 'São Paulo', '01014-900', 'SP', '', '');

INSERT INTO zelqa_fin.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, NOME, ENDERECO) VALUES
  (70, 341, '1500', '', 'Itaú Campinas Centro', 'Rua General Osório, 1000');

INSERT INTO zelqa_fin.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA,
                                      DIGITO_CONTA, NOME, IDENTIFICACAO_EMPRESA, CONTA_COMPLEMENTAR,
                                      CODIGO_CONVENIO_PAGFOR) VALUES
  (70, 70, 1, '45123', '9', 'Itaú Pagamentos', '000000045123', '', '');

INSERT INTO zelqa_fin.PARAMETRO_PAGAMENTO_ELETRONICO (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, QUANTIDADE_APROVACAO,
    CODIGO_TIPO_BAIXA, CODIGO_ESPECIE_MOVIMENTO, CODIGO_HISTORICO_BANCARIO, DIRETORIO_ARQUIVO_REMESSA,
    DIRETORIO_ARQUIVO_RETORNO, NUMERO_PAGAMENTO, SEQUENCIAL_PAGA_ELETRONICO) VALUES
  (70, 341, 1, 3, 'PGE', 10, '/tmp/banking-demo/remessa/itau/', '/tmp/banking-demo/retorno/itau/', 1, 0);

-- Payables of batches 700 (payment date Monday 21/12/2026) and 701.
INSERT INTO zelqa_fin.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO,
    NUMERO_TITULO_BANCO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, DATA_DESCONTO, TIPO_DESCONTO,
    DESCONTO, DESCONTO_DIARIO, DESPESAS, ABATIMENTO, MULTA, MORA_DIARIA, TAXA_BOLETO, VALOR, ORIGEM,
    OBSERVACAO_PAGFOR, DATA_BAIXA) VALUES
  (70001, 1, 101, '4810', '4810', '2026-11-20', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   1840.00, 'CP', 'Compra de sementes', NULL),
  (70002, 1, 108, 'OS-350', '350', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   560.00, 'CP', 'Manutenção de tratores', NULL),
  (70003, 1, 102, 'CT-7400', '7400', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   9350.00, 'CP', 'Fretes de dezembro', NULL),
  (70004, 1, 103, '97', '97', '2026-12-02', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   720.00, 'CP', 'Consultoria agronômica', NULL),
  (70005, 1, 105, 'NF-58010', '58010', '2026-12-03', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   1333.33, 'CP', 'Material de embalagem', NULL),
  (70006, 1, 105, 'NF-55120', '55120', '2026-11-10', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   3200.50, 'CP', 'Material de embalagem', NULL),
  (70007, 1, 105, 'NF-58044', '58044', '2026-11-19', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 20.00, 0, 0, 0,
   847.00, 'CP', 'Material de embalagem', NULL),
  (70008, 1, 104, 'FAT-12-2026', '122026', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0,
   0, 1874.33, 'CP', 'Energia elétrica', NULL),
  (70009, 1, 107, 'GPS-2100', '2100', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   6300.00, 'RH', 'INSS de novembro', NULL),
  (70010, 1, 107, 'DARF-0561', '0561', '2026-12-01', '2026-12-18', '2026-12-18', NULL, 'V', 0, 0, 0, 0, 12.34,
   0.50, 0, 2763.84, 'RH', 'IRRF salários', NULL),
  (70011, 1, 107, 'DAS-11-2026', '112026', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   19200.00, 'CP', 'Simples Nacional', NULL),
  (70012, 1, 170, 'GARE-11-2026', '112026', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0,
   0, 3480.00, 'CP', 'ICMS São Paulo', NULL),
  (70013, 1, 171, 'IPVA-2026-1', '2026', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 15.00, 0, 0,
   0, 1185.00, 'CP', 'IPVA do caminhão', NULL),
  (70014, 1, 171, 'DPVAT-2026', '2026', '2026-12-01', '2026-12-21', '2026-12-21', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   105.65, 'CP', 'DPVAT do caminhão', NULL),
-- Batch 701.
  (70015, 1, 101, '4900', '4900', '2026-12-01', '2026-12-22', '2026-12-22', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   300.00, 'CP', '', NULL),
  (70016, 1, 103, '98', '98', '2026-12-01', '2026-12-22', '2026-12-22', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   410.00, 'CP', '', NULL),
  (70017, 1, 104, 'FAT-01-2027', '012027', '2026-12-01', '2026-12-22', '2026-12-22', NULL, 'V', 0, 0, 0, 0, 0, 0,
   0, 1720.10, 'CP', '', NULL),
  (70018, 1, 105, 'NF-58090', '58090', '2026-12-01', '2026-12-22', '2026-12-22', NULL, 'V', 0, 0, 0, 0, 0, 0, 0,
   867.00, 'CP', '', NULL);

-- Credits, cheque and TED (Segments A+B): an Itaú account (agency 0761, account 12345-6), a payment cheque to
-- an Itaú payee (no account is written), a TED to Bradesco; batch 701's payable without a payment form and
-- its DOC.
INSERT INTO zelqa_fin.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,
    CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, FINALIDADE_DOC, COMP_TIPO_SERVICO,
    INDICATIVO_FORMA_PAGAMENTO, TIPO_DOCUMENTO, TIPO_CONTA, CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR,
    DIGITO_AGENCIA_FORNECEDOR, CONTA_CORRENTE, DIGITO_CONTA_CORRENTE, CODIGO_COMPENSACAO, RAZAO_SOCIAL_FAVORECIDO,
    TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO, VALOR, VALOR_DOCUMENTO, TIPO_CHAVE, CHAVE_PIX, PIX_QRCODE) VALUES
  (70101, 70001, 341, '01', 'Crédito em conta corrente Itaú', 20, '01', '01', '01', 'CC', 341, 761, '', '12345',
   '6', '000', 'Agropecuária São João Ltda', 'J', '12.345.678/0001-95', 1840.00, 0, NULL, NULL, NULL),
  (70102, 70002, 341, '02', 'Cheque pagamento', 20, '01', '01', '01', 'CC', 341, 761, '', '54321', '1', '000',
   'Oficina Mecânica Três Irmãos', 'J', '56.789.012/0001-00', 560.00, 0, NULL, NULL, NULL),
  (70103, 70003, 341, '41', 'TED outra titularidade', 20, '01', '01', '01', 'CC', 237, 2856, '3', '0054321', '7',
   '018', 'Transportadora Irmãos Müller S.A.', 'J', '23.456.789/0001-95', 9350.00, 0, NULL, NULL, NULL),
-- PIX by e-mail key (45) and by QR code (47).
  (70104, 70004, 341, '45', 'PIX transferência', 20, '01', '01', '01', 'CC', 237, NULL, NULL, NULL, NULL,
   '009', 'José D''Ávila Conceição', 'F', '529.982.247-25', 720.00, 0, '02', 'Jose.Davila@exemplo.com.br', NULL),
  (70105, 70005, 341, '47', 'PIX QR Code', 20, '01', '01', '01', 'CC', 237, 2856, '3', '0011223', '9', '009',
   'Distribuidora Ipê Amarelo Ltda', 'J', '45.678.901/0001-75', 1333.33, 0, '03', '45678901000175',
   '00020126360014BR.GOV.BCB.PIX0114456789010001755204000053039865406133333'),
  (70115, 70015, 341, NULL, NULL, 20, '01', '01', '01', 'CC', 341, 761, '', '12345', '6', '000',
   'Agropecuária São João Ltda', 'J', '12.345.678/0001-95', 300.00, 0, NULL, NULL, NULL),
  (70116, 70016, 341, '03', 'DOC C', 20, '01', '01', '01', 'CC', 237, 2856, '3', '0098765', '2', '700',
   'José D''Ávila Conceição', 'F', '529.982.247-25', 410.00, 0, NULL, NULL, NULL);

-- Boletos (Segments J, J-52 and B): Itaú's own (30; barcode 34196165600003200501090012345678123456789012)
-- and Bradesco's with a rebate of 20,00 (31; barcode 23799166500000867002372090001234567800123450: document
-- value 867,00 for 847,00 paid). Batch 701's boleto has a wrong check digit (8 instead of 9).
INSERT INTO zelqa_fin.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,
    CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, FINALIDADE_DOC, TIPO_DOCUMENTO,
    CODIGO_BANCO_FORNECEDOR, RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO, VALOR,
    VALOR_DOCUMENTO, DIGITO_CODIGO_BARRA, FATOR_VENCIMENTO, CODIGO_INDICE, CARTEIRA, NOSSO_NUMERO, CAMPO_LIVRE,
    RAZAO_SOCIAL_PAGADOR, TIPO_PESSOA_PAGADOR, CNPJ_CPF_PAGADOR, RAZAO_SOCIAL_SACADOR, TIPO_PESSOA_SACADOR,
    CNPJ_CPF_SACADOR) VALUES
  (70106, 70006, 341, '30', 'Boleto Itaú', 20, '01', 341, 'Distribuidora Ipê Amarelo Ltda', 'J',
   '45.678.901/0001-75', 3200.50, 3200.50, 6, 1656, 9, '109', '12345678', '1090012345678123456789012',
   'Comércio de Grãos Serra Azul Ltda', 'J', '11.222.333/0001-81', 'Banco Fomento Mercantil S.A.', 'J',
   '56.789.012/0001-00'),
  (70107, 70007, 341, '31', 'Boleto de outros bancos', 20, '01', 237, 'Distribuidora Ipê Amarelo Ltda', 'J',
   '45.678.901/0001-75', 847.00, 867.00, 9, 1665, 9, '09', '00012345678', '2372090001234567800123450',
   'Comércio de Grãos Serra Azul Ltda', 'J', '11.222.333/0001-81', NULL, NULL, NULL),
  (70118, 70018, 341, '31', 'Boleto de outros bancos', 20, '01', 237, 'Distribuidora Ipê Amarelo Ltda', 'J',
   '45.678.901/0001-75', 867.00, 867.00, 8, 1665, 9, '09', '00012345678', '2372090001234567800123450',
   'Comércio de Grãos Serra Azul Ltda', 'J', '11.222.333/0001-81', NULL, NULL, NULL);

-- A utility bill paid by its digitable line (13, Segment O), stored with its separators; batch 701's bill has
-- no digitable line.
INSERT INTO zelqa_fin.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,
    CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, FINALIDADE_DOC, TIPO_DOCUMENTO,
    RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO, VALOR, VALOR_DOCUMENTO,
    LINHA_DIGITAVEL_BOLETO, NOME_CONTRIBUINTE) VALUES
  (70108, 70008, 341, '13', 'Conta de concessionária', 98, '01', 'Companhia Paulista de Força e Luz', 'J',
   '34.567.890/0001-30', 1874.33, 1874.33, '83620000018-7 74330048100-4 01234567890-3 12026112015-4',
   'Companhia Paulista de Força e Luz'),
  (70117, 70017, 341, '13', 'Conta de concessionária', 98, '01', 'Companhia Paulista de Força e Luz', 'J',
   '34.567.890/0001-30', 1720.10, 1720.10, NULL, 'Companhia Paulista de Força e Luz');

-- Tributes (Segment N and its Segment B): GPS, DARF (due on Friday 18/12: fine 12,34 and three days of
-- interest at 0,50), DARF Simples, GARE-SP ICMS (with fees), IPVA (with a rebate of 15,00) and DPVAT.
INSERT INTO zelqa_fin.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,
    CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, FINALIDADE_DOC, TIPO_DOCUMENTO,
    RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO, VALOR, VALOR_DOCUMENTO, TIPO_CONTRIBUINTE,
    ID_CONTRIBUINTE, NOME_CONTRIBUINTE, CODIGO_RECEITA_TRIBUTO, NUMERO_REFERENCIA_TRIBUTO, EXERCICIO,
    VALOR_RECEITA_BRUTA_ACUMULADA, CODIGO_PARAMETRO_PAG_INSS, INSCRICAO_ESTADUAL, CODIGO_DIVIDA_ATIVA,
    NUMERO_PARCELA_NOTIFICACAO, VALOR_HONORARIO, RENAVAM, UNIDADE_FEDERATIVA, CODIGO_MUNICIPIO, PLACA) VALUES
  (70109, 70009, 341, '17', 'GPS', 22, '01', 'Instituto Nacional do Seguro Social', 'J', '29.979.036/0001-40',
   6300.00, 0, '01', '11.222.333/0001-81', 'Comércio de Grãos Serra Azul Ltda', '2100', '', '112026', NULL, 1,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (70110, 70010, 341, '16', 'DARF', 22, '01', 'Secretaria da Receita Federal do Brasil', 'J', '00.394.460/0058-87',
   2763.84, 0, '02', '11.222.333/0001-81', 'Comércio de Grãos Serra Azul Ltda', '0561', '10203040506070809',
   '30112026', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (70111, 70011, 341, '18', 'DARF Simples', 22, '01', 'Secretaria da Receita Federal do Brasil', 'J',
   '00.394.460/0058-87', 19200.00, 0, '02', '11.222.333/0001-81', 'Comércio de Grãos Serra Azul Ltda', '3333', '',
   '30112026', 480000.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (70112, 70012, 341, '22', 'GARE-SP ICMS', 22, '01', 'Secretaria da Fazenda e Planejamento de São Paulo', 'J',
   '46.377.222/0001-29', 3480.00, 0, '02', '11.222.333/0001-81', 'Comércio de Grãos Serra Azul Ltda', '0462', '',
   '112026', NULL, NULL, '244.111.222.333', '1234567890123', '0000000000042', 25.00, NULL, NULL, NULL, NULL),
  (70113, 70013, 341, '25', 'IPVA', 22, '01', 'Departamento Estadual de Trânsito de São Paulo', 'J',
   '15.519.361/0001-16', 1185.00, 0, '02', '11.222.333/0001-81', 'Comércio de Grãos Serra Azul Ltda', NULL, '',
   '2026', NULL, NULL, NULL, NULL, '1', NULL, '123456789', 'SP', '6291', 'ABC1D23'),
  (70114, 70014, 341, '27', 'DPVAT', 22, '01', 'Departamento Estadual de Trânsito de São Paulo', 'J',
   '15.519.361/0001-16', 105.65, 0, '02', '11.222.333/0001-81', 'Comércio de Grãos Serra Azul Ltda', NULL, '',
   '2026', NULL, NULL, NULL, NULL, '0', NULL, '123456789', 'SP', '6291', 'ABC1D23');

INSERT INTO zelqa_fin.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE, DATA,
                                            USUARIO, DATA_PAGAMENTO, VALOR_TOTAL, SITUACAO, TIPO, NOME_ARQUIVO,
                                            REMESSA_PIX) VALUES
  (700, 1, 70, '2026-12-14', 'ANA', '2026-12-21', 57759.65, 'A', 'E', NULL, 1),
  (701, 1, 70, '2026-12-15', 'ANA', '2026-12-22', 3297.10, 'A', 'E', NULL, 0);

INSERT INTO zelqa_fin.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO,
                                                 SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES
  (70001, 700, 70001, 70101, NULL),
  (70002, 700, 70002, 70102, NULL),
  (70003, 700, 70003, 70103, NULL),
  (70004, 700, 70004, 70104, NULL),
  (70005, 700, 70005, 70105, NULL),
  (70006, 700, 70006, 70106, NULL),
  (70007, 700, 70007, 70107, NULL),
  (70008, 700, 70008, 70108, NULL),
  (70009, 700, 70009, 70109, NULL),
  (70010, 700, 70010, 70110, NULL),
  (70011, 700, 70011, 70111, NULL),
  (70012, 700, 70012, 70112, NULL),
  (70013, 700, 70013, 70113, NULL),
  (70014, 700, 70014, 70114, NULL),
  (70015, 701, 70015, 70115, NULL),
  (70016, 701, 70016, 70116, NULL),
  (70017, 701, 70017, 70117, NULL),
  (70018, 701, 70018, 70118, NULL);

-- A transfer of batch 700 to the company's own account at Banco do Brasil (account 98765-4X), by TED.
INSERT INTO zelqa_fin.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO,
    SEQUENCIAL_CONTA_DESTINO, DOCUMENTO, COMPLEMENTO, VALOR, MODALIDADE_PAGAMENTO, TIPO_DOC, FINALIDADE_DOC,
    TIPO_CONTA, RETORNO) VALUES
  (70501, 700, 2, 'TRF-2026-12-ITAU', 'Reserva de caixa', 5000.00, '43', 'TRANSF', 20, 'CC', NULL);
