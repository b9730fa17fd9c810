def string_tables(lang):
    return {}, {}
