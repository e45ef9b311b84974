-- The SQL functions the module calls, on a PostgreSQL server: what the embedded engine registers on every
-- connection (src/platform/db/sql_functions.cpp), with the same results. They live in the public schema,
-- which every connection of the module has on its search path. A function body between $$ marks is one
-- statement.

-- The server's date and time, as text 'YYYY-MM-DD HH:MI:SS' like a stored date and time. A session may pin
-- it with the setting banking.clock (the tests do, as they pin the embedded engine's clock).
CREATE OR REPLACE FUNCTION public.sysdate() RETURNS text LANGUAGE sql STABLE AS $$
  SELECT COALESCE(NULLIF(current_setting('banking.clock', true), ''),
                  pg_catalog.to_char(localtimestamp, 'YYYY-MM-DD HH24:MI:SS'))
$$;

-- TO_CHAR of a date held as text (a bound value): an empty or blank text is no date, and gives null. Dates
-- and timestamps use the server's own TO_CHAR, whose tokens YYYY, MM, DD, D, HH24, MI and SS are the same.
CREATE OR REPLACE FUNCTION public.to_char(value text, format text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN btrim(value, E' \t') = '' THEN NULL
              ELSE pg_catalog.to_char(CAST(btrim(value, E' \t') AS timestamp), format) END
$$;

CREATE OR REPLACE FUNCTION public.to_char(value text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN btrim(value, E' \t') = '' THEN NULL ELSE value END
$$;

-- Whole days from the first date to the second (negative when the second is earlier); null when either is
-- null, blank or not a date.
CREATE OR REPLACE FUNCTION public.dias_entre(first_date timestamp, second_date timestamp) RETURNS bigint
  LANGUAGE sql IMMUTABLE AS $$
  SELECT CAST(CAST(second_date AS date) - CAST(first_date AS date) AS bigint)
$$;

CREATE OR REPLACE FUNCTION public.dias_entre(first_date text, second_date text) RETURNS bigint
  LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  IF btrim(first_date, E' \t') = '' OR btrim(second_date, E' \t') = '' THEN
    RETURN NULL;
  END IF;
  RETURN public.dias_entre(CAST(btrim(first_date) AS timestamp), CAST(btrim(second_date) AS timestamp));
EXCEPTION WHEN others THEN
  RETURN NULL;
END
$$;

-- The digits of a text.
CREATE OR REPLACE FUNCTION public.so_numero(value text) RETURNS text LANGUAGE sql IMMUTABLE STRICT AS $$
  SELECT regexp_replace(value, '[^0-9]', '', 'g')
$$;

-- A CPF or CNPJ as a bank field holds it: the digits, and the letters of an alphanumeric CNPJ (twelve
-- characters, one of them at least a letter, then two check digits, once the punctuation "./-" and blanks
-- are taken out; ASCII letters only, either case). One expression, so that the server inlines it into the
-- statements that call it several times per row. A text of digits and punctuation only (nearly every one)
-- loses its punctuation by plain replacing, five times cheaper than a regular expression's replacing; a text
-- without letters goes straight to its digits.
CREATE OR REPLACE FUNCTION public.so_documento(value text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN value !~ '[^0-9./ -]'
              THEN replace(replace(replace(replace(value, '.', ''), '/', ''), '-', ''), ' ', '')
              WHEN value !~ '[A-Za-z]' OR value !~ '^[0-9A-Za-z./ -]*$'
                   OR upper(regexp_replace(value, '[./ -]', '', 'g')) !~ '^[0-9A-Z]{12}[0-9]{2}$'
              THEN regexp_replace(value, '[^0-9]', '', 'g')
              ELSE upper(regexp_replace(value, '[./ -]', '', 'g')) END
$$;

-- A CPF or CNPJ as the payment rows carry it: so_documento's characters, all but the last two padded on the
-- right with "0" (or cut) to 13, then the last two (a CPF's nine digits, four zeros and its two check
-- digits); a document of two characters or fewer as it is, and an empty text for null. A function of its
-- own, so that so_documento runs once per value: written in one expression, the server would run it for
-- each of the five places the expression reads it.
CREATE OR REPLACE FUNCTION public.documento_preenchido(value text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  characters text := public.so_documento(value);
BEGIN
  RETURN CASE WHEN length(characters) > 2 THEN rpad(substr(characters, 1, length(characters) - 2), 13, '0')
              ELSE '' END || COALESCE(substr(characters, length(characters) - 1, 2), '');
END
$$;

-- The session's current company: a setting of the session, gone with it.
CREATE OR REPLACE FUNCTION public.get_empresa() RETURNS bigint LANGUAGE sql STABLE AS $$
  SELECT CAST(NULLIF(current_setting('banking.empresa', true), '') AS bigint)
$$;

CREATE OR REPLACE FUNCTION public.set_empresa(empresa bigint) RETURNS bigint LANGUAGE sql VOLATILE AS $$
  SELECT COALESCE(CAST(NULLIF(set_config('banking.empresa', COALESCE(CAST(empresa AS text), ''), false), '')
                       AS bigint), 0)
$$;

-- The server already speaks ISO dates with every connection of the module: nothing to set.
CREATE OR REPLACE FUNCTION public.set_nls_parameters() RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT 0
$$;

-- The user message for a technical message: the first row of ZELQA.MENSAGEM_ERRO whose technical text
-- occurs in the message, the message itself when none does.
CREATE OR REPLACE FUNCTION public.mensagem_erro(message text) RETURNS text LANGUAGE sql STABLE STRICT AS $$
  SELECT COALESCE((SELECT mensagem_usuario FROM zelqa.mensagem_erro
                    WHERE strpos(message, texto_tecnico) > 0
                    ORDER BY length(texto_tecnico) DESC, texto_tecnico COLLATE "C" LIMIT 1), message)
$$;

-- The accounting package's calls: grava_inconsistencia publishes the inconsistencies of the failed posting,
-- zera_inconsistencia forgets them.
CREATE OR REPLACE FUNCTION public.grava_inconsistencia() RETURNS integer LANGUAGE sql VOLATILE AS $$
  INSERT INTO zelqa_fis.inconsistencia_contabilizacao
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM zelqa_fis.inconsistencia_sessao;
  SELECT 0
$$;

CREATE OR REPLACE FUNCTION public.zera_inconsistencia() RETURNS integer LANGUAGE sql VOLATILE AS $$
  DELETE FROM zelqa_fis.inconsistencia_sessao;
  SELECT 0
$$;
