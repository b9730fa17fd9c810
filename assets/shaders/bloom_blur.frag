// Pass 2: a 5-tap blur along the offsets of _OffsetsA (outer) and _OffsetsB (inner).
uniform sampler2D _MainTex;
uniform vec4 _OffsetsA;
uniform vec4 _OffsetsB;
in vec2 v_uv;
out vec4 o_color;
void main() {
    vec4 c = texture(_MainTex, v_uv) * 0.3;
    c += (texture(_MainTex, v_uv + _OffsetsB.xy) + texture(_MainTex, v_uv + _OffsetsB.zw)) * 0.25;
    c += (texture(_MainTex, v_uv + _OffsetsA.xy) + texture(_MainTex, v_uv + _OffsetsA.zw)) * 0.1;
    o_color = c;
}
