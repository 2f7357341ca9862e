// Opened from a file (file://), the browser fetches nothing beside the page,
// the WebAssembly included; it comes then in a script of its own,
// trisym.wasm.js (its bytes deflated, in base64), which scripts from a
// file may still load.
if (typeof location != "undefined" && location.protocol === "file:") {
    Module["instantiateWasm"] = (imports, receiveInstance) => {
        const script = document.createElement("script");
        script.src = "trisym.wasm.js";
        script.onload = () => {
            const text = atob(globalThis["TrisymWasm"]);
            const bytes = new Uint8Array(text.length);
            for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
            const inflated = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("deflate-raw"));
            new Response(inflated).arrayBuffer()
                .then((wasm) => WebAssembly.instantiate(wasm, imports))
                .then((result) => receiveInstance(result.instance), () => Module["showLoadFailure"]());
        };
        script.onerror = () => Module["showLoadFailure"]();
        document.head.append(script);
        return {};
    };
}
