// The WebAssembly comes inside the page's one script (the build puts its
// bytes there, deflated and in base64, as TrisymWasm), so that the page
// needs one response, served or opened from a file: inflated and compiled
// here. When the program cannot be loaded (not compiled, or the runtime
// stopped), the page's notice shows under the static form, whose fields
// stay read-only.
Module["showLoadFailure"] = () => {
    const notice = document.getElementById("LoadFailed");
    if (notice) notice.hidden = false;
    document.documentElement.dataset.state = "failed";
};
Module["onAbort"] = Module["showLoadFailure"];
Module["instantiateWasm"] = (imports, receiveInstance) => {
    Promise.resolve()
        .then(() => {
            const text = atob(globalThis["TrisymWasm"]);
            const bytes = new Uint8Array(text.length);
            for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
            const inflated = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("deflate-raw"));
            return new Response(inflated).arrayBuffer();
        })
        .then((wasm) => WebAssembly.instantiate(wasm, imports))
        .then((result) => receiveInstance(result.instance), () => Module["showLoadFailure"]());
    return {};
};
