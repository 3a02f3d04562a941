// Strings between the page and the module: UTF-8, nul-terminated, in the
// module's memory. The memory may grow at any allocation, which detaches the
// old views, so HEAPU8 is read again at every use.
const encoder = new TextEncoder();
const decoder = new TextDecoder();

// Calls use(pointer) with the text in the module's memory, freed after.
export function withText(app, text, use) {
  const bytes = encoder.encode(text);
  const pointer = app._malloc(bytes.length + 1);
  app.HEAPU8.set(bytes, pointer);
  app.HEAPU8[pointer + bytes.length] = 0;
  try {
    return use(pointer);
  } finally {
    app._free(pointer);
  }
}

// The text at a pointer the module gave; null for a null pointer.
export function readText(app, pointer) {
  if (!pointer) return null;
  const heap = app.HEAPU8;
  let end = pointer;
  while (heap[end] !== 0) end++;
  return decoder.decode(heap.subarray(pointer, end));
}
