-- Each session's own rows of the tables every session shares (CLAUSULA_IN_SESSOES, INCONSISTENCIA_SESSOES),
-- on a server: a view per table shows and deletes the current session's rows, and a row inserted through it
-- is the session's. Made before the functions, which read these views.

-- The session's id: a random one, kept in the session's settings from its first use to its end.
CREATE OR REPLACE FUNCTION public.sessao_id() RETURNS text LANGUAGE sql STABLE AS $$
  SELECT COALESCE(NULLIF(current_setting('banking.sessao', true), ''),
                  set_config('banking.sessao', CAST(gen_random_uuid() AS text), false))
$$;

ALTER TABLE zelqa.CLAUSULA_IN_SESSOES ALTER COLUMN SESSAO SET DEFAULT public.sessao_id();
CREATE VIEW zelqa.CLAUSULA_IN AS
  SELECT CHAVE, NUMERO FROM zelqa.CLAUSULA_IN_SESSOES WHERE SESSAO = public.sessao_id();

ALTER TABLE zelqa_fis.INCONSISTENCIA_SESSOES ALTER COLUMN SESSAO SET DEFAULT public.sessao_id();
CREATE VIEW zelqa_fis.INCONSISTENCIA_SESSAO AS
  SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO
    FROM zelqa_fis.INCONSISTENCIA_SESSOES WHERE SESSAO = public.sessao_id();
