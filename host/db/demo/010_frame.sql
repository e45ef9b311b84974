-- Demo data of the library frame: two companies and the configuration row. Users come from users.csv.
INSERT INTO zelqa_fis.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, TIPO_PESSOA, CGC, INSCRICAO_ESTADUAL,
                               ENDERECO, NUMERO, BAIRRO, CIDADE, CEP, UF) VALUES
  (1, 'Comércio de Grãos Serra Azul Ltda', 'Serra Azul', 'J', '11.222.333/0001-81', '123.456.789.110',
   'Avenida das Palmeiras', '1500', 'Centro', 'Campinas', '13010-100', 'SP'),
  (2, 'Transportes Vale do Ipê S.A.', 'Vale do Ipê', 'J', '45.723.174/0001-10', '987.654.321.000',
   'Rua João Pessoa', '87', 'Jardim América', 'Ribeirão Preto', '14020-250', 'SP');

INSERT INTO zelqa.CONFIG_ZELQA (VALIDAR_CNPJ_CPF, OBRIGATORIO_BANCO_PAGAR, CODIGO_COOPERATIVA, IMPRESSAO_VENCIMENTO_FAT)
VALUES (1, 0, '0001', 'O');
