-- User messages for the technical messages the database reports most often.
INSERT INTO zelqa.MENSAGEM_ERRO (TEXTO_TECNICO, MENSAGEM_USUARIO) VALUES
  ('UNIQUE constraint failed', 'Este registro já existe.'),
  ('FOREIGN KEY constraint failed', 'Este registro está ligado a outros e não pode ser alterado.'),
  ('NOT NULL constraint failed', 'Um campo obrigatório não foi preenchido.'),
  ('database is locked', 'O banco de dados está ocupado por outra operação. Tente novamente.'),
  ('no such table', 'Objeto do banco de dados não encontrado. Verifique a versão do banco de dados.'),
  ('ORA-01017', 'Usuário ou senha inválidos.');
