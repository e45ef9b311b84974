-- Demo duplicatas of company 1, for both forms.
-- Kolvenhart (chosen by invoice): invoice 2001 of a customer with a long name and address and two
-- receivables (one amount whose words take two lines), invoice 2002 whose receivable was printed already
-- (state 'I', stays so), and invoices 2003 and 2004 of delivery list 71, billed as a whole: their
-- receivable belongs to the list, so only the alternative statement finds it.
-- Drovalune (chosen by receivable): a sale to a rural producer (the producer's address and registration
-- print) with a rebate under a commercial agreement, three observation rows and words on three lines; a
-- person's receivable due on presentation (due date = issue date) with a discount that belongs to two
-- invoices (printed once); and one printed already. Their boletos were printed before (numbers 4690 to
-- 4696), so the boleto forms leave them alone.

INSERT INTO zelqa_fin.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, TIPO_PESSOA, CGC, INSCRICAO_ESTADUAL, ENDERECO, NUMERO,
                               BAIRRO, CIDADE, CEP, UF, ENDERECO_COBRANCA, NUMERO_COBRANCA, BAIRRO_COBRANCA,
                               CIDADE_COBRANCA, CEP_COBRANCA, UF_COBRANCA) VALUES
  (105, 'Cooperativa Agroindustrial dos Produtores Rurais do Vale do Rio Pardo e Região Ltda', 'J',
   '61.585.865/0001-51', '587.011.447.119', 'Avenida Presidente Juscelino Kubitschek de Oliveira', '12500',
   'Distrito Industrial Paulo Sampaio', 'São Sebastião da Grama', '13790-000', 'SP',
   NULL, NULL, NULL, NULL, NULL, NULL);

INSERT INTO zelqa_mat.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SERIE, CODIGO_CLIENTE,
                                  DATA_EMISSAO, DATA_SAIDA, VALOR_TOTAL) VALUES
  (561, 1, 2001, '1', 105, '2026-03-09', '2026-03-10', 989154.32),
  (562, 1, 2002, '1', 101, '2026-03-09', '2026-03-09', 310.00),
  (563, 1, 2003, '1', 103, '2026-03-11', '2026-03-11', 5000.00),
  (564, 1, 2004, '1', 103, '2026-03-11', '2026-03-11', 3765.43),
  (565, 1, 2005, '1', 102, '2026-03-12', '2026-03-13', 98765.43),
  (566, 1, 2006, '1', 104, '2026-03-12', '2026-03-14', 600.00),
  (567, 1, 2007, '1', 104, '2026-03-12', '2026-03-16', 634.56);

INSERT INTO zelqa_fin.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE,
                                      CODIGO_BANCO, ID_ESPECIE_COBRANCA, NUMERO_TITULO, DATA_EMISSAO,
                                      DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, DESCONTO, DATA_DESCONTO,
                                      ABATIMENTO, MORA_DIARIA, PERCENTUAL_MORA_DIARIA, NUMERO_TITULO_BANCO,
                                      SITUACAO, SITUACAO_DUPLICATA, DATA_BAIXA) VALUES
  (9601, 1, 105, 12, NULL, 1, '002001-1', '2026-03-09', '2026-04-08', '2026-04-08', 987654.32, NULL, NULL,
   NULL, NULL, NULL, '4690', 'I', 'G', NULL),
  (9602, 1, 105, 12, NULL, 1, '002001-2', '2026-03-09', '2026-05-08', '2026-05-08', 1500.00, NULL, NULL,
   NULL, NULL, NULL, '4691', 'I', 'G', NULL),
  (9603, 1, 101, 7, NULL, 1, '002002', '2026-03-09', '2026-04-08', '2026-04-08', 310.00, NULL, NULL,
   NULL, NULL, NULL, '4692', 'I', 'I', NULL),
  (9604, 1, 103, NULL, NULL, 1, 'R00071', '2026-03-11', '2026-04-10', '2026-04-10', 8765.43, NULL, NULL,
   NULL, NULL, NULL, '4693', 'I', 'G', NULL),
  (9611, 1, 102, 12, 756, 1, '002005', '2026-03-12', '2026-05-11', '2026-04-11', 987654.32, NULL, NULL,
   50.00, NULL, NULL, '4694', 'I', 'G', NULL),
  (9612, 1, 104, NULL, NULL, 2, '002006', '2026-03-12', '2026-03-12', '2026-03-12', 1234.56, 10.00,
   '2026-03-20', NULL, NULL, NULL, '4695', 'I', 'G', NULL),
  (9613, 1, 101, 7, NULL, 1, '001999', '2026-03-02', '2026-04-01', '2026-04-01', 450.00, NULL, NULL,
   NULL, NULL, NULL, '4696', 'I', 'I', NULL);

INSERT INTO zelqa_fin.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER,
                                                 OBSERVACAO1, OBSERVACAO2, OBSERVACAO3, OBSERVACAO4) VALUES
  (61, 9611, 'NF', '2005', '1/3', 329218.11),
  (62, 9611, 'NF', '2005', '2/3', 329218.11),
  (63, 9611, 'NF', '2005', '3/3', 329218.10);

INSERT INTO zelqa_coop.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, INSCRICAO_PRODUTOR, ENDERECO, CIDADE, CEP,
                                          UF) VALUES
  (91, 'Sítio Boa Esperança', 'PR-512.774.0091', 'Estrada Municipal do Cascavel Km 7', 'Caconde', '13770-000', 'SP');

INSERT INTO zelqa_fin.VENDA_PDV (ID_VENDA_PDV, ID_PROPRIEDADE_RURAL, DATA_VENDA) VALUES
  (81, 91, '2026-03-12');

INSERT INTO zelqa_ven.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, DATA_PEDIDO) VALUES
  (301, 1, 102, '2026-03-05');

INSERT INTO zelqa_ven.ITEM_PEDIDO (SEQUENCIAL_PEDIDO, ITEM, DESCRICAO, DESCONTO_CONTRATUAL) VALUES
  (301, 1, 'Adubo NPK 20-05-20 saco 50 kg', 2.5),
  (301, 2, 'Calcário dolomítico tonelada', 0);

INSERT INTO zelqa_fin.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO) VALUES
  (1, 'Abatimento por acordo comercial', 'A'),
  (2, 'Protestar após 5 dias', NULL);

INSERT INTO zelqa_fin.INSTRUCAO_TITULO (SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA) VALUES
  (9611, 1),
  (9611, 2);

INSERT INTO zelqa_fin.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA,
                                                     SEQUENCIAL_PEDIDO, ID_VENDA_PDV) VALUES
  (9601, 561, NULL, NULL),
  (9602, 561, NULL, NULL),
  (9603, 562, NULL, NULL),
  (9611, 565, 301, 81),
  (9612, 566, NULL, NULL),
  (9612, 567, NULL, NULL),
  (9613, 507, NULL, NULL);

INSERT INTO zelqa_mat.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, NUMERO_ROMANEIO, DATA_ROMANEIO) VALUES
  (71, 1, 71, '2026-03-11');

INSERT INTO zelqa_mat.ROMANEIO_NOTA_SAIDA (SEQUENCIAL_ROMANEIO, SEQUENCIAL_NOTA_SAIDA) VALUES
  (71, 563),
  (71, 564);

INSERT INTO zelqa_fin.ROMANEIO_TITULO_RECEBER (SEQUENCIAL_ROMANEIO, SEQUENCIAL_TITULO_RECEBER) VALUES
  (71, 9604);
