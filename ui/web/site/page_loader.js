// The WebAssembly comes inside the page's one script (the build puts its
// bytes there, deflated and in base64, as TrisymWasm, and the runtime as
// the function TrisymRuntime, which instantiates them and runs the
// program), so that the page needs one response, served or opened from a
// file: inflated here, then handed to the runtime. When the program cannot
// be loaded (no WebAssembly, its bytes not compiled, or its start
// stopped), the page's notice shows under the static form, whose fields
// stay read-only.
Promise.resolve()
    .then(() => {
        const text = atob(globalThis["TrisymWasm"]);
        const bytes = new Uint8Array(text.length);
        for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
        const inflated = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("deflate-raw"));
        return new Response(inflated).arrayBuffer();
    })
    .then((wasm) => TrisymRuntime({"wasm": wasm}))
    .catch(() => {
        const notice = document.getElementById("LoadFailed");
        if (notice) notice.hidden = false;
        document.documentElement.dataset.state = "failed";
    });
