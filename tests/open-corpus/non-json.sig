questo non è un file di segnale
