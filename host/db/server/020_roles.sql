-- The application role: what the module's own connections take on with SET ROLE ZELQA_USER once logged in.
-- Roles belong to the whole server, so they are created when missing and left when present. Every user of
-- the module is a login role that is a member of it; the rights to send and cancel stay in the host's
-- tables.
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'zelqa_user') THEN
    CREATE ROLE zelqa_user NOLOGIN;
  END IF;
END
$$;

GRANT USAGE ON SCHEMA zelqa, zelqa_fin, zelqa_fis, zelqa_mat, zelqa_rh, zelqa_ger, zelqa_coop, zelqa_ven
  TO zelqa_user;

GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA zelqa, zelqa_fin, zelqa_fis, zelqa_mat,
  zelqa_rh, zelqa_ger, zelqa_coop, zelqa_ven, public TO zelqa_user;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA public TO zelqa_user;
