// O esquema do banco vai embutido como recurso Qt (":/suite/schema.sql").
