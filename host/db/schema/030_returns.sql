-- Host objects of return files: the banks' occurrence codes, which the return screen shows next to the codes
-- a return file carries (IR1 to IR5 of the return grid). The reader of each bank is named in
-- BANCO.RETORNO_PAGAMENTO_ELETRONICO; the items a return is matched with, and their RETORNO mark, are the
-- payment items of ITEM_PAGAMENTO_ELETRONICO and ITEM_PAGAMENTO_TRANSFERENCIA.

-- One row per occurrence code of a bank: DIGITO_BANCARIO is the code as the bank writes it ("00", "BD").
CREATE TABLE zelqa_fin.OCORRENCIA_RETORNO (
  CODIGO_BANCO INTEGER NOT NULL,
  DIGITO_BANCARIO VARCHAR(2) NOT NULL,
  DESCRICAO VARCHAR(200) NOT NULL,
  PRIMARY KEY (CODIGO_BANCO, DIGITO_BANCARIO)
);
