// The desktop window lands here.
