// Writers of the data containers.
